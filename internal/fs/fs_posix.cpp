#include "fs/fs.hpp"

#include <dirent.h>         // getdents64, struct dirent64
#include <fcntl.h>          // open, openat
#include <sys/stat.h>       // statx, mkdirat, fchmod, umask
#include <sys/sysmacros.h>  // makedev
#include <sys/xattr.h>      // fgetxattr
#include <unistd.h>  // read, write, close, getcwd, readlink, copy_file_range

#include <algorithm>  // min
#include <cerrno>
#include <cstdio>   // snprintf
#include <cstring>  // strerror
#include <memory>   // unique_ptr
#include <optional>
#include <string_view>
#include <unordered_set>

#include "fs/backend.hpp"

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

// What `statx` asks for: the status `stat` gives, and whether the entry is a
// mount root (which needs no more than the same call).
constexpr unsigned kStatxMask = STATX_BASIC_STATS;

FileInfo infoOf(const struct statx& sx) {
  FileInfo info;
  info.mode = static_cast<uint32_t>(sx.stx_mode & 07777);
  info.is_dir = S_ISDIR(sx.stx_mode);
  info.is_link = S_ISLNK(sx.stx_mode);
  info.is_regular = S_ISREG(sx.stx_mode);
  info.dev = static_cast<uint64_t>(makedev(sx.stx_dev_major, sx.stx_dev_minor));
  info.ino = sx.stx_ino;
  info.size = sx.stx_size;
  info.nlink = sx.stx_nlink;
  info.mount_root =
      (sx.stx_attributes_mask & sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  return info;
}

// Runs `call` again for as long as it fails with EINTR. Signals are caught
// with SA_RESTART, but not every call restarts (and not on every file
// system), and a signal must never turn into a failure.
template <typename Call>
auto retry(Call call) {
  for (;;) {
    auto r = call();
    if (r != -1 || errno != EINTR) {
      return r;
    }
  }
}

// Runs `call`, a system call on `path`, as retry does. A path holding a NUL
// byte never reaches the system, which would take it as cut short there: the
// call fails with EINVAL instead.
template <typename Call>
auto onPath(const std::string& path, Call call) -> decltype(call()) {
  if (path.find('\0') != std::string::npos) {
    errno = EINVAL;
    return -1;
  }
  return retry(call);
}

int fdOf(const At& at) {
  return at.dir != nullptr ? static_cast<int>(at.dir->Native()) : AT_FDCWD;
}

const char* nameOf(const At& at) {
  return at.dir != nullptr ? at.name : at.path.c_str();
}

// Status of the entry `name` relative to `dirfd` (identity, kind, size,
// mount root), with the *at calls' `flags`; -1 with errno on failure.
int statxAt(int dirfd, const char* name, int flags, struct statx& sx) {
  return retry([&] { return ::statx(dirfd, name, flags, kStatxMask, &sx); });
}

// Status of the open descriptor `fd`.
int statxOf(int fd, struct statx& sx) {
  return statxAt(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, sx);
}

// Whether a file created in the open directory `fd` gets its mode from 0666
// and the umask alone: true unless the directory carries a default access
// list (or we cannot tell: a descriptor opened as a path only answers
// nothing).
bool plainCreateMode(int fd) {
  const ssize_t n = retry(
      [&] { return ::fgetxattr(fd, "system.posix_acl_default", nullptr, 0); });
  return n < 0 && (errno == ENODATA || errno == ENOTSUP);
}

// Opens the directory `name` relative to `dirfd` as a base, not following a
// link in `name` when `nofollow`: for reading where that is allowed, so that
// its access list can be asked through the descriptor, else as a path only
// (a base for *at calls needs no read permission, so a destination directory
// made from a write-only source directory still works). -1 with errno on
// failure.
int openBase(int dirfd, const char* name, bool nofollow) {
  const int flags = O_DIRECTORY | O_CLOEXEC | (nofollow ? O_NOFOLLOW : 0);
  int fd = retry([&] { return ::openat(dirfd, name, O_RDONLY | flags); });
  if (fd < 0 && errno == EACCES) {
    fd = retry([&] { return ::openat(dirfd, name, O_PATH | flags); });
  }
  return fd;
}

Dir baseDir(int fd) {
  return DirAccess::Make(
      fd, plainCreateMode(fd) ? CreateMode::kPlain : CreateMode::kUnknown);
}

// The kernel copy is given up for the rest of the run once the system says it
// cannot do it at all; a failure tied to one file only falls back for that
// file.
bool g_copy_range_unusable = false;

}  // namespace

Result<FileInfo> Stat(const std::string& path) {
  struct statx sx {};
  if (onPath(path, [&] { return statxAt(AT_FDCWD, path.c_str(), 0, sx); }) !=
      0) {
    return sysError("stat", path, errno);
  }
  return infoOf(sx);
}

Result<FileInfo> Lstat(const std::string& path) {
  struct statx sx {};
  if (onPath(path, [&] {
        return statxAt(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, sx);
      }) != 0) {
    return sysError("lstat", path, errno);
  }
  return infoOf(sx);
}

Result<std::string> ReadFile(const std::string& path, size_t max_bytes) {
  const int fd =
      onPath(path, [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
  if (fd < 0) {
    return sysError("open", path, errno);
  }
  // Closes `fd` on every way out.
  const File file = FileAccess::Make(fd, Origin::kExisting, std::nullopt);
  std::string data;
  char buf[65536];
  while (data.size() < max_bytes) {
    const ssize_t n = retry([&] {
      return ::read(fd, buf, std::min(sizeof buf, max_bytes - data.size()));
    });
    if (n < 0) {
      return sysError("read", path, errno);
    }
    if (n == 0) {
      break;
    }
    data.append(buf, static_cast<size_t>(n));
  }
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

Result<std::string> Abs(std::string_view path) {
  if (IsAbs(path)) {
    return Clean(path);
  }
  TAVRIN_TRY_ASSIGN(const auto wd, Getwd());
  return Join(wd, path);
}

// --- Directories ---

Error PathNotFound(std::string op, const std::string& path) {
  Error e = sysError(std::move(op), path, ENOTDIR);
  e.kind = base::ErrorKind::kOther;
  return e;
}

Result<PathBase> OpenPathBase(const std::string& path) {
  const int fd =
      onPath(path, [&] { return openBase(AT_FDCWD, path.c_str(), false); });
  if (fd >= 0) {
    return PathBase{baseDir(fd), true};
  }
  const int err = errno;
  struct statx sx {};
  if (err == ENOTDIR && statxAt(AT_FDCWD, path.c_str(), 0, sx) == 0 &&
      !S_ISDIR(sx.stx_mode)) {
    return PathBase{};
  }
  return sysError("open", path, err);
}

Result<OpenedDir> MakeDirAt(const At& at, uint32_t perm) {
  const int fd = static_cast<int>(at.dir->Native());
  OpenedDir out;
  if (onPath(at.path, [&] {
        return ::mkdirat(fd, at.name, static_cast<mode_t>(perm & 0777));
      }) != 0) {
    if (errno != EEXIST) {
      return sysError("mkdir", at.path, errno);
    }
    out.found = DirFound::kExisting;
  }
  int dfd = openBase(fd, at.name, true);
  if (dfd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
    // Not a directory itself: a link is followed to the directory it leads
    // to, which the caller checks; anything else is in the way.
    struct statx sx {};
    if (statxAt(fd, at.name, AT_SYMLINK_NOFOLLOW, sx) != 0) {
      return sysError("open", at.path, errno);
    }
    if (!S_ISLNK(sx.stx_mode)) {
      return PathNotFound("mkdir", at.path);
    }
    dfd = openBase(fd, at.name, false);
    if (dfd < 0 && errno == ENOENT) {
      return DanglingLink("mkdir", at.path);
    }
    if (dfd < 0 && errno == ENOTDIR) {
      return PathNotFound("mkdir", at.path);
    }
    out.found = DirFound::kThroughLink;
  }
  if (dfd < 0) {
    return sysError("open", at.path, errno);
  }
  out.dir = baseDir(dfd);
  return out;
}

Result<Dir> ReopenAt(const Dir& parent, const char* name,
                     const std::string& path, Follow follow) {
  const int base =
      parent.IsOpen() ? static_cast<int>(parent.Native()) : AT_FDCWD;
  const char* entry = parent.IsOpen() ? name : path.c_str();
  const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC |
                    (follow == Follow::kNo ? O_NOFOLLOW : 0);
  const int fd = onPath(path, [&] { return ::openat(base, entry, flags); });
  if (fd < 0) {
    return sysError("open", path, errno);
  }
  return DirAccess::Make(fd, CreateMode::kUnknown);
}

// --- Trees ---

Result<Tree> Tree::Open(const std::string& path) {
  const int fd = onPath(path, [&] {
    return ::openat(AT_FDCWD, path.c_str(),
                    O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  });
  if (fd < 0) {
    return sysError("open", path, errno);
  }
  Tree tree;
  tree.top_ = DirAccess::Make(fd, CreateMode::kUnknown);
  TAVRIN_TRY_ASSIGN(tree.way_up_, wayUp(tree.top_, path));
  tree.mounted_below_ = mountedBelow(tree.top_);
  return tree;
}

Result<std::optional<std::vector<Tree::Step>>> Tree::wayUp(
    const Dir& d, const std::string& path) {
  std::vector<Step> steps;
  Handle up;  // the directory last reached, when it is not `d`
  int fd = static_cast<int>(d.Native());
  for (;;) {
    struct statx sx {};
    if (statxOf(fd, sx) != 0) {
      return sysError("stat", path, errno);
    }
    if ((sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) == 0) {
      return std::optional<std::vector<Step>>();  // a kernel before 5.8
    }
    const FileInfo info = infoOf(sx);
    // The top of the hierarchy is its own parent.
    if (!steps.empty() && steps.back().dev == info.dev &&
        steps.back().ino == info.ino) {
      return std::optional<std::vector<Step>>(std::move(steps));
    }
    steps.push_back({info.dev, info.ino, info.mount_root});
    const int parent = retry(
        [&] { return ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (parent < 0) {
      return sysError("open", path, errno);
    }
    up = Handle(parent);
    fd = parent;
  }
}

namespace {

// A mount point as /proc/self/mountinfo writes it: blank, tab, line feed and
// backslash as three octal digits after a backslash.
std::string unescapedMountPoint(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const auto digit = [&](size_t k) { return field[i + k] - '0'; };
      out.push_back(static_cast<char>(digit(1) * 64 + digit(2) * 8 + digit(3)));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

}  // namespace

bool Tree::mountedBelow(const Dir& top) {
  // The top's place in the hierarchy, and every mount point's.
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d",
                static_cast<int>(top.Native()));
  std::string place(4096, '\0');
  const ssize_t n = ::readlink(link, place.data(), place.size());
  if (n <= 0 || static_cast<size_t>(n) >= place.size() || place[0] != '/') {
    return true;
  }
  place.resize(static_cast<size_t>(n));
  if (place == "/") {
    return true;
  }
  place.push_back('/');
  const auto table = ReadFile("/proc/self/mountinfo");
  if (!table) {
    return true;
  }
  std::string_view rest = *table;
  while (!rest.empty()) {
    const size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    rest.remove_prefix(eol == std::string_view::npos ? rest.size() : eol + 1);
    // The fifth field is the mount point.
    for (int skip = 0; skip < 4; ++skip) {
      line.remove_prefix(std::min(line.size(), line.find(' ') + 1));
    }
    const std::string point =
        unescapedMountPoint(line.substr(0, line.find(' ')));
    if (point.compare(0, place.size(), place) == 0) {
      return true;
    }
  }
  return false;
}

Result<Within> Tree::Holds(const Dir& d, const std::string& path) const {
  if (!way_up_) {
    return Within::kUnknown;
  }
  TAVRIN_TRY_ASSIGN(const auto down, wayUp(d, path));
  if (!down) {
    return Within::kUnknown;
  }
  const std::vector<Step>& up = *way_up_;
  const auto same = [](const Step& a, const Step& b) {
    return a.dev == b.dev && a.ino == b.ino;
  };
  // Below the top by ".." links.
  for (const Step& s : *down) {
    if (same(s, up[0])) {
      return Within::kYes;
    }
  }
  // With nothing mounted in the tree, all of it is on its top's device.
  if (!mounted_below_ && (*down)[0].dev != up[0].dev) {
    return Within::kNo;
  }
  // Otherwise the ".." links tell that `d` is no directory of the tree only
  // while both ways up stay in one mount up to where they meet, and nothing
  // is mounted in the tree: a directory of the tree is then reached from its
  // top without leaving that mount, and so lies below it by those links.
  for (const Step& s : *down) {
    for (size_t k = 0; k < up.size(); ++k) {
      if (!same(s, up[k])) {
        continue;
      }
      for (size_t j = 0; j < k; ++j) {
        if (up[j].mount_root) {
          return Within::kMountOnTheWay;
        }
      }
      return mounted_below_ ? Within::kMountOnTheWay : Within::kNo;
    }
    if (s.mount_root) {
      return Within::kMountOnTheWay;
    }
  }
  return Within::kMountOnTheWay;  // the ways never meet
}

std::optional<Dir> OpenParent(const Dir& child) {
  const int fd = retry([&] {
    return ::openat(static_cast<int>(child.Native()), "..",
                    O_PATH | O_DIRECTORY | O_CLOEXEC);
  });
  if (fd < 0) {
    return std::nullopt;
  }
  return DirAccess::Make(fd, CreateMode::kUnknown);
}

void Handle::Close() {
  if (native_ != kNoHandle) {
    // Not retried: on Linux the descriptor is gone even when close reports
    // EINTR, and a retry could close a descriptor opened meanwhile.
    ::close(static_cast<int>(native_));
    native_ = kNoHandle;
  }
}

Result<FileInfo> Lstat(const At& at) {
  struct statx sx {};
  if (onPath(at.path, [&] {
        return statxAt(fdOf(at), nameOf(at), AT_SYMLINK_NOFOLLOW, sx);
      }) != 0) {
    return sysError("lstat", at.path, errno);
  }
  return infoOf(sx);
}

Result<Dir> OpenDir(const At& at) {
  // Through a parent handle the entry was just examined as a directory; if it
  // has been swapped for a link since, it is not followed.
  const int flags =
      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (at.dir != nullptr ? O_NOFOLLOW : 0);
  const int fd =
      onPath(at.path, [&] { return ::openat(fdOf(at), nameOf(at), flags); });
  if (fd < 0) {
    return sysError("open", at.path, errno);
  }
  return DirAccess::Make(fd, CreateMode::kUnknown);
}

Result<void> ReadNames(const Dir& dir, const std::string& path, const FileInfo&,
                       Names& names) {
  constexpr size_t kBufSize = 64 * 1024;
  std::unique_ptr<char[]> buf(new char[kBufSize]);
  const int fd = static_cast<int>(dir.Native());
  for (;;) {
    const ssize_t n =
        retry([&] { return ::getdents64(fd, buf.get(), kBufSize); });
    if (n < 0) {
      return sysError("readdir", path, errno);
    }
    if (n == 0) {
      return {};
    }
    for (ssize_t off = 0; off < n;) {
      const auto* d = reinterpret_cast<const struct dirent64*>(buf.get() + off);
      off += d->d_reclen;
      const std::string_view name(d->d_name);
      if (name != "." && name != "..") {
        names.Add(name);
      }
    }
  }
}

// --- Files ---

uint32_t NewFileMode() {
  // umask can only be read by setting it; this runs once, on one thread.
  static const uint32_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<uint32_t>(0666 & ~mask);
  }();
  return mode;
}

Result<File> OpenSource(const At& at) {
  // O_NONBLOCK so that a pipe without a writer opens (and then reads as
  // empty) instead of waiting forever; regular files ignore it, and
  // CopyData goes back to blocking reads where it matters.
  const int fd = onPath(at.path, [&] {
    return ::openat(fdOf(at), nameOf(at),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  });
  if (fd < 0) {
    return sysError("open", at.path, errno);
  }
  return FileAccess::Make(fd, Origin::kExisting, std::nullopt);
}

namespace {

// Makes the new file `name` in `dirfd` (O_EXCL: a new entry or nothing, never
// through a link); -1 with errno, EEXIST when something is there.
int createNew(int dirfd, const char* name, const std::string& path) {
  return onPath(path, [&] {
    return ::openat(dirfd, name,
                    O_RDWR | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  });
}

// Opens the existing entry `name` of `dirfd` as it is: without O_CREAT, so
// that nothing is made wherever a link there leads. A link is not followed at
// first, so that a file reached through one is known as such (`route`); and
// no open waits, so a pipe or a device at the path can be told apart (Fstat)
// before anything is written. -1 with errno.
int openExisting(int dirfd, const char* name, const std::string& path,
                 Route& route) {
  constexpr int kExisting = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  route = Route::kDirect;
  int fd = onPath(
      path, [&] { return ::openat(dirfd, name, kExisting | O_NOFOLLOW); });
  if (fd < 0 && errno == ELOOP) {
    route = Route::kThroughLink;
    fd = retry([&] { return ::openat(dirfd, name, kExisting); });
  }
  return fd;
}

// The outcome of openExisting: the file, or the failure that tells what
// stands at `path`.
Result<File> opened(int fd, Route route, const std::string& path) {
  if (fd < 0 && errno == ENOENT && route == Route::kThroughLink) {
    return DanglingLink("open", path);
  }
  if (fd < 0) {
    // A socket, or a device without its driver, does not open at all.
    if (errno == ENXIO || errno == ENODEV) {
      return NotRegularFile(path);
    }
    return sysError("open", path, errno);
  }
  return FileAccess::Make(fd, Origin::kExisting, std::nullopt, route);
}

}  // namespace

Result<File> OpenDest(const At& at, Expect expect) {
  const int dirfd = fdOf(at);
  const char* name = nameOf(at);
  const auto created = [&](int fd) {
    std::optional<uint32_t> mode;
    if (at.dir != nullptr && at.dir->PlainCreateMode()) {
      mode = NewFileMode();
    }
    return FileAccess::Make(fd, Origin::kCreated, mode);
  };
  // Making the file tells a new file (which cannot be anyone's source, and
  // whose mode is known) from an existing one without a status query. Where
  // the file is expected to exist, opening it comes first, and making it
  // only when nothing is there.
  Route route = Route::kDirect;
  int fd = -1;
  if (expect == Expect::kExisting) {
    fd = openExisting(dirfd, name, at.path, route);
    if (fd >= 0 || errno != ENOENT || route == Route::kThroughLink) {
      return opened(fd, route, at.path);
    }
  }
  fd = createNew(dirfd, name, at.path);
  if (fd >= 0) {
    return created(fd);
  }
  if (errno != EEXIST) {
    return sysError("open", at.path, errno);
  }
  // There already, or made by someone else meanwhile: opened as it is.
  fd = openExisting(dirfd, name, at.path, route);
  return opened(fd, route, at.path);
}

Result<FileInfo> Fstat(const Dir& d, const std::string& path) {
  struct statx sx {};
  if (statxOf(static_cast<int>(d.Native()), sx) != 0) {
    return sysError("stat", path, errno);
  }
  return infoOf(sx);
}

std::optional<uint64_t> IndexWithoutVolume(const Dir&) {
  return std::nullopt;
}

Result<FileInfo> Fstat(File& f, const std::string& path, Identity) {
  struct statx sx {};
  if (statxOf(static_cast<int>(f.Native()), sx) != 0) {
    return sysError("open", path, errno);
  }
  FileInfo info = infoOf(sx);
  FileAccess::SetMode(f, info.mode);
  return info;
}

Result<bool> SameFile(File&, const FileInfo& a_info, const std::string&,
                      File& b, const std::string& b_path,
                      const FileInfo* b_seen) {
  // `a_info` holds the identity whatever was asked for, and so does `b_seen`.
  if (b_seen != nullptr) {
    return a_info.SameFile(*b_seen);
  }
  TAVRIN_TRY_ASSIGN(const auto b_info, Fstat(b, b_path));
  return a_info.SameFile(b_info);
}

Result<void> CutAt(File& f, uint64_t size, const std::string& path) {
  if (retry([&] {
        return ::ftruncate(static_cast<int>(f.Native()),
                           static_cast<off_t>(size));
      }) != 0) {
    return sysError("write", path, errno);
  }
  return {};
}

namespace {

// How far the kernel copy got.
enum class KernelCopy { kDone, kFallBack };

// Copies from `in` to `out` in the kernel, without bringing the bytes to user
// space (and sharing extents where the file system can). Any failure hands
// over to the buffer loop at the offsets reached so far, which either gets
// past it or meets it again and says whether reading or writing failed.
// `copied` counts the bytes written.
KernelCopy copyInKernel(int in, int out, int64_t size_hint, uint64_t& copied) {
  constexpr size_t kRequest = size_t{1} << 30;
  for (;;) {
    const ssize_t n = retry([&] {
      return ::copy_file_range(in, nullptr, out, nullptr, kRequest, 0);
    });
    if (n > 0) {
      copied += static_cast<uint64_t>(n);
      // A short copy stops where the kernel's own reading met the end; when
      // that is where the file ended at its examination, asking once more
      // only to hear 0 is a system call per file for nothing.
      if (static_cast<size_t>(n) < kRequest &&
          static_cast<int64_t>(copied) == size_hint) {
        return KernelCopy::kDone;
      }
      continue;
    }
    if (n == 0 && copied > 0) {
      return KernelCopy::kDone;
    }
    // Nothing copied at all: an empty file, or a file whose size the kernel
    // does not know (/proc and the like report 0); the buffer loop finds out
    // which.
    if (n < 0 && (errno == ENOSYS || errno == EXDEV || errno == EOPNOTSUPP)) {
      g_copy_range_unusable = true;
    }
    return KernelCopy::kFallBack;
  }
}

// Turns O_NONBLOCK off on `fd`; false when it was not on or stays on.
bool makeBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags != -1 && (flags & O_NONBLOCK) != 0 &&
         ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1;
}

Result<void> writeAll(int out, const char* data, size_t size,
                      const std::string& path) {
  for (size_t done = 0; done < size;) {
    const ssize_t w =
        retry([&] { return ::write(out, data + done, size - done); });
    if (w < 0) {
      return sysError("write", path, errno);
    }
    if (w == 0) {
      return ShortWrite(path);
    }
    done += static_cast<size_t>(w);
  }
  return {};
}

// Copies from `in` to `out` through one 32 KiB buffer until `in` reports its
// end, counting the bytes written in `copied`.
Result<void> copyThroughBuffer(int in, const std::string& src_path, int out,
                               const std::string& dst_path, uint64_t& copied) {
  constexpr size_t kBufSize = 32 * 1024;
  char buf[kBufSize];
  for (;;) {
    const ssize_t n = retry([&] { return ::read(in, buf, kBufSize); });
    if (n < 0 && errno == EAGAIN) {
      // A pipe or device opened without blocking, with a writer but no data
      // yet: wait for it like any reader.
      if (makeBlocking(in)) {
        continue;
      }
      errno = EAGAIN;
    }
    if (n < 0) {
      return sysError("read", src_path, errno);
    }
    if (n == 0) {
      return {};
    }
    TAVRIN_TRY(writeAll(out, buf, static_cast<size_t>(n), dst_path));
    copied += static_cast<uint64_t>(n);
  }
}

}  // namespace

Result<uint64_t> CopyData(File& src, const std::string& src_path, File& dst,
                          const std::string& dst_path, int64_t size_hint) {
  const int in = static_cast<int>(src.Native());
  const int out = static_cast<int>(dst.Native());
  uint64_t copied = 0;
  if (!g_copy_range_unusable &&
      copyInKernel(in, out, size_hint, copied) == KernelCopy::kDone) {
    return copied;
  }
  TAVRIN_TRY(copyThroughBuffer(in, src_path, out, dst_path, copied));
  return copied;
}

Result<void> SetMode(File& f, uint32_t perm, const std::string& path) {
  if (FileAccess::Mode(f) == perm) {
    return {};
  }
  if (retry([&] {
        return ::fchmod(static_cast<int>(f.Native()),
                        static_cast<mode_t>(perm));
      }) != 0) {
    return sysError("chmod", path, errno);
  }
  FileAccess::SetMode(f, perm);
  return {};
}

}  // namespace fs
