#pragma once

// The file-system layer. Path handling (cleaning, joining) lives in fs.cpp and
// is the same on every platform; everything that calls the operating system
// lives in one backend file: fs_posix.cpp now, fs_win32.cpp beside it later.
// Failures come back as base::Error with the operation word, the path as
// passed, and the system's text for the error code.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace fs {

using base::Error;
using base::Result;

// --- Paths (fs.cpp) ---

// Lexical cleaning with '/' as separator: runs of '/' become one, "." elements
// go, ".." removes the element before it (stays at the start of a relative
// path, goes alone after the root), a trailing '/' goes unless the path is "/",
// and an empty result becomes ".".
std::string Clean(std::string_view path);

// Joins the non-empty parts with '/' and cleans the result; "" when all parts
// are empty.
std::string Join(std::string_view a, std::string_view b);

bool IsAbs(std::string_view path);

// --- Entries (backend) ---

// What examining an entry tells.
struct FileInfo {
  uint32_t mode = 0;   // permission bits (mode & 07777)
  bool is_dir = false;
  bool is_link = false;
  bool is_regular = false;
};

// Status of `path`, links followed. A missing entry (ENOENT, ENOTDIR) is an
// Error of kind kNotFound; operation word "stat".
Result<FileInfo> Stat(const std::string& path);

// Status of `path` itself, links not followed; operation word "lstat".
Result<FileInfo> Lstat(const std::string& path);

// The whole content of the file at `path`; operation words "open" and "read".
Result<std::string> ReadFile(const std::string& path);

// The working directory; operation word "getwd".
Result<std::string> Getwd();

// `path` made absolute against the working directory, then cleaned.
Result<std::string> Abs(std::string_view path);

}  // namespace fs
