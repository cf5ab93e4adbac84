/*
 * Applies the options, loads the configuration, then mirrors source to destination; a failure
 * travels back through InitResult to the caller, while success ends the process.
 */
#include "app.hpp"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "config/config.hpp"
#include "fs/fs.hpp"
#include "mirror.hpp"
#include "proc/proc.hpp"

namespace internal {

Option SetConfigFile(std::string s) {
  return [s = std::move(s)](options& o) { o.ConfigFile = s; };
}

Option SetVersion(std::string s) {
  return [s = std::move(s)](options& o) { o.Version = s; };
}

base::Error Run(Context ctx, const std::vector<Option>& opts) {
  const int state = 1;
  proc::SubscribeSignals();

  InitResult init = Init(ctx, opts);
  // Must come before clean(), which is null when the source is missing; calling it then would
  // throw.
  if (!init.result) {
    return init.result.error();
  }
  init.clean();
  proc::Sleep(std::chrono::seconds(1));
  proc::Exit(state);
}

InitResult Init(Context, const std::vector<Option>& opts) {
  options o;
  for (const Option& opt : opts) {
    opt(o);
  }

  config::MustLoad(o.ConfigFile);
  config::PrintWithJSON();

  const std::string& src = config::C->I18n.Src;
  // Only a missing source is reported here; any other Stat error is passed over and left to
  // copyDir.
  if (auto st = fs::Stat(src);
      !st && st.error().kind == base::ErrorKind::kNotFound) {
    return {nullptr, base::Error::Msg("源目录不存在: " + st.error().Text())};
  }

  return {[] {}, copyDir(src, config::C->I18n.Dst)};
}

}  // namespace internal
