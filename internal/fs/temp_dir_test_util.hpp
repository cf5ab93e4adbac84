#pragma once

// A fresh directory for tests that work on a real disk, removed with
// everything in it at the end of the test.

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <string>
#include <system_error>

namespace fs {

class TempDir {
 public:
  TempDir() {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "tavrin-test-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    namespace stdfs = std::filesystem;
    std::error_code ec;
    // Read-only directories left by a test would stop the removal.
    for (auto it = stdfs::recursive_directory_iterator(path_, ec);
         it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec)) {
        stdfs::permissions(it->path(), stdfs::perms::owner_all,
                           stdfs::perm_options::add, ec);
      }
    }
    stdfs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

  // `text` with every "{t}" replaced by the directory's path.
  std::string Expand(std::string text) const {
    for (size_t at = text.find("{t}"); at != std::string::npos;
         at = text.find("{t}", at)) {
      text.replace(at, 3, path_);
      at += path_.size();
    }
    return text;
  }

 private:
  std::string path_;
};

}  // namespace fs
