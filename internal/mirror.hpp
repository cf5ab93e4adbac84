#pragma once

// What the tests of the mirroring reach beyond copyDir (declared in app.hpp).

#include <functional>
#include <string>

namespace internal {

// Called, when set, with the path of each destination directory (the root
// without trailing separators, the others cleaned) once it is made or found,
// opened and checked, before anything is written into it, so that a test can
// replace the entry at that very moment. The product never sets it.
extern std::function<void(const std::string& dest_path)> g_dest_dir_seam;

}  // namespace internal
