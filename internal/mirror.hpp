#pragma once

// The directory mirroring: copyDir, which the run sequence calls, and what
// its tests reach beyond it.

#include <functional>
#include <string>

#include "base/result.hpp"

namespace internal {

// Mirrors the tree under `srcDir` into `destDir`; the first failure, or none.
base::Result<void> copyDir(const std::string& srcDir,
                           const std::string& destDir);

// Called, when set, with the path of each destination directory (the root
// without trailing separators, the others cleaned) once it is made or found,
// opened and checked, before anything is written into it, so that a test can
// replace the entry at that very moment. The product never sets it.
extern std::function<void(const std::string& dest_path)> g_dest_dir_seam;

}  // namespace internal
