#pragma once

// A fresh directory on the real disk for one test, under the system's
// temporary folder, removed with everything in it at the end; and the few
// file operations tests need around it, with paths as UTF-8 texts on every
// system (the narrow calls of the C and C++ libraries take the ANSI code page
// on Windows).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <windows.h>  // FindFirstFileW, DeleteFileW, RemoveDirectoryW
#endif

namespace testsupport {

namespace stdfs = std::filesystem;

// The path of a UTF-8 text, and the UTF-8 text of a path.
inline stdfs::path PathOf(std::string_view utf8) {
  return stdfs::path(std::u8string(
      reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}
inline std::string TextOf(const stdfs::path& p) {
  const std::u8string u8 = p.u8string();
  return std::string(reinterpret_cast<const char*>(u8.data()), u8.size());
}

// `rel`, written with '/', in the system's separator.
inline std::string Native(std::string rel) {
#ifdef _WIN32
  for (char& c : rel) {
    if (c == '/') {
      c = '\\';
    }
  }
#endif
  return rel;
}

// Writes `data` to the file at `path` (created or emptied), byte for byte.
inline void WriteFile(const std::string& path, std::string_view data) {
  std::ofstream out(PathOf(path), std::ios::binary);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  EXPECT_TRUE(out.good()) << "cannot write " << path;
}

// The bytes of the file at `path`; "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class TempDir {
 public:
  TempDir() {
    const stdfs::path base = stdfs::temp_directory_path();
    std::random_device random;
    for (;;) {
      const stdfs::path candidate =
          base / ("tavrin-test-" + std::to_string(random()));
      // false: the name is taken; a failure of any other kind throws.
      if (stdfs::create_directory(candidate)) {
        stdfs::permissions(candidate, stdfs::perms::owner_all);
        path_ = TextOf(candidate);
        break;
      }
    }
  }
  ~TempDir() {
#ifdef _WIN32
    removeAll(L"\\\\?\\" + PathOf(path_).wstring());
#else
    std::error_code ec;
    const stdfs::path root = PathOf(path_);
    stdfs::permissions(root, stdfs::perms::owner_all, stdfs::perm_options::add,
                       ec);
    makeRemovable(root);
    stdfs::remove_all(root, ec);
#endif
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const {
    return path_;
  }

  // `rel`, written with '/', below the directory: "{t}<sep>rel" in the
  // system's separator.
  std::string operator/(std::string_view rel) const {
    return path_ + Native("/" + std::string(rel));
  }

  // `text` with every "{t}" replaced by the directory's path.
  std::string Expand(std::string text) const {
    for (size_t at = text.find("{t}"); at != std::string::npos;
         at = text.find("{t}", at)) {
      text.replace(at, 3, path_);
      at += path_.size();
    }
    return text;
  }

  // Writes the file `rel` with `data`; makes the directory `rel`.
  void Write(std::string_view rel, std::string_view data) const {
    WriteFile(*this / rel, data);
  }
  void Mkdir(std::string_view rel) const {
    std::error_code ec;
    stdfs::create_directories(PathOf(*this / rel), ec);
    EXPECT_FALSE(ec) << "cannot make " << *this / rel << ": " << ec.message();
  }

 private:
#ifdef _WIN32
  // Removes the directory `dir`, given in the long form (\\?\), with
  // everything in it, read-only files too. On Windows GCC 12's
  // std::filesystem::remove_all fails on paths longer than 260 characters,
  // in the long form too, and tests make such paths. A link (a reparse
  // point) goes alone: what it leads to is not ours.
  static void removeAll(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = fd.cFileName;
        if (name == L"." || name == L"..") {
          continue;
        }
        const std::wstring child = dir + L"\\" + name;
        const DWORD attrs = fd.dwFileAttributes;
        if ((attrs & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
            (attrs & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
          removeAll(child);
        } else if ((attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
          RemoveDirectoryW(child.c_str());
        } else {
          SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileW(child.c_str());
        }
      } while (FindNextFileW(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
  }
#else
  // What a test leaves behind may stop the removal: directories without
  // write or search rights. Links are left alone: what they lead to is not
  // ours.
  static void makeRemovable(const stdfs::path& dir) {
    std::error_code ec;
    for (auto it = stdfs::directory_iterator(dir, ec);
         !ec && it != stdfs::directory_iterator(); it.increment(ec)) {
      std::error_code entry_ec;
      const stdfs::file_status st = it->symlink_status(entry_ec);
      if (!entry_ec && stdfs::is_directory(st)) {
        stdfs::permissions(it->path(), stdfs::perms::owner_all,
                           stdfs::perm_options::add, entry_ec);
        makeRemovable(it->path());
      }
    }
  }
#endif

  std::string path_;
};

}  // namespace testsupport
