#include "fs/fs.hpp"

#include <cerrno>
#include <cstring>     // strerror
#include <fcntl.h>     // open
#include <sys/stat.h>  // stat, lstat
#include <unistd.h>    // read, close, getcwd

namespace fs {
namespace {

Error sysError(std::string op, const std::string& path, int err) {
  Error e;
  e.op = std::move(op);
  e.path = path;
  e.message = std::strerror(err);
  if (err == ENOENT || err == ENOTDIR) {
    e.kind = base::ErrorKind::kNotFound;
  }
  return e;
}

FileInfo infoOf(const struct stat& st) {
  FileInfo info;
  info.mode = static_cast<uint32_t>(st.st_mode & 07777);
  info.is_dir = S_ISDIR(st.st_mode);
  info.is_link = S_ISLNK(st.st_mode);
  info.is_regular = S_ISREG(st.st_mode);
  return info;
}

}  // namespace

Result<FileInfo> Stat(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    return sysError("stat", path, errno);
  }
  return infoOf(st);
}

Result<FileInfo> Lstat(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    return sysError("lstat", path, errno);
  }
  return infoOf(st);
}

Result<std::string> ReadFile(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    return sysError("open", path, errno);
  }
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      Error e = sysError("read", path, errno);
      ::close(fd);
      return e;
    }
    if (n == 0) {
      break;
    }
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

Result<std::string> Getwd() {
  std::string buf(4096, '\0');
  for (;;) {
    if (::getcwd(buf.data(), buf.size()) != nullptr) {
      buf.resize(std::strlen(buf.c_str()));
      return buf;
    }
    if (errno != ERANGE) {
      return sysError("getwd", ".", errno);
    }
    buf.resize(buf.size() * 2);
  }
}

}  // namespace fs
