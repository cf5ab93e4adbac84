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

// The moments at which the mirroring shows a destination entry (the root, a
// directory, a file) to the test seam below.
enum class DestMoment {
  kBeforeMake,  // about to be made, or found there and opened
  kOpened,      // made or found, and open; not yet checked
  kChecked,     // checked: what follows is written into it or through it
};

// Called, when set, at each of those moments with the entry's path (the root
// without trailing separators, the others cleaned; the root's missing
// parents as the configured path's prefixes), so that a test can replace the
// entry at that very moment. The product never sets it.
extern std::function<void(DestMoment moment, const std::string& dest_path)>
    g_dest_seam;

}  // namespace internal
