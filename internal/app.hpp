#pragma once

// The run driver (Run), the run sequence (Init) and its functional options.

#include <functional>
#include <string>
#include <vector>

#include "base/result.hpp"

namespace internal {

// The process's root context: no deadline, never cancelled. Handed down the
// run and consulted by nothing.
struct Context {};

// The run options.
struct options {
  std::string ConfigFile;  // path of the configuration file
  std::string Version;     // the program's version; read by nothing
  std::string Dir;         // set by no option, read by nothing
};

using Option = std::function<void(options&)>;
using cleanFunc = std::function<void()>;

Option SetConfigFile(std::string s);
Option SetVersion(std::string s);

// Subscribes to HUP, INT, TERM and QUIT, then runs Init. Returns only when the
// run failed, with Init's error; after a completed run it calls the clean-up,
// sleeps one second and ends the process with status 1.
base::Error Run(Context ctx, const std::vector<Option>& opts);

// Loads and echoes the configuration, checks that the source exists and
// mirrors it into the destination. The clean-up function is null when the
// source does not exist.
struct InitResult {
  cleanFunc clean;
  base::Result<void> result;
};
InitResult Init(Context ctx, const std::vector<Option>& opts);

}  // namespace internal
