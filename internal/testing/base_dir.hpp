#pragma once

// A directory opened as a base for handle-relative operations, for the tests
// of the file-system layer and of the mirroring (which link it).

#include <string>
#include <utility>

#include "fs/fs.hpp"

namespace testsupport {

// The directory at `path`, made when it is missing, opened as the mirroring
// opens its destination root.
inline base::Result<fs::Dir> OpenBase(const std::string& path) {
  auto opened = fs::MkdirAll(path, 0755);
  if (!opened) {
    return opened.error();
  }
  return std::move(opened->dir);
}

}  // namespace testsupport
