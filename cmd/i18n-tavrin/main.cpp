// The tavrin executable: describes the application to the command line and
// hands over to the run sequence.

#include <string>
#include <vector>

#include "app.hpp"
#include "base/text.hpp"
#include "cli/cli.hpp"
#include "proc/proc.hpp"

namespace {

// Set by the build.
const std::string VERSION = TAVRIN_VERSION;

int tavrinMain(const std::vector<std::string>& args) {
  // Before anything writes: a reader that goes away must not end the run.
  proc::IgnoreBrokenPipe();

  const internal::Context ctx;
  cli::App app;
  // The screens show this name whatever the executable file is called.
  app.name = "tavrin";
  app.version = VERSION;
  app.usage = "Zelvora国际化配置初始化服务";
  app.flags = {
      {"conf", "c", "./configs/config.yaml", "配置文件(.json,.yaml,.toml)"}};
  app.action = [&ctx](const cli::Values& values) -> base::Result<void> {
    // Run returns only when the run failed; a completed run ends the process.
    return internal::Run(ctx, {internal::SetConfigFile(values.Text("conf")),
                               internal::SetVersion(VERSION)});
  };

  if (base::Result<void> r = cli::Run(app, args); !r) {
    // One failure, one line: a name in it (a file of the source, say) may
    // hold line breaks, and none may begin a line of its own choosing.
    proc::Log(base::EscapeLineBreaks(r.error().Text()));
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
// The wide argument vector carries every character whatever the code page.
int wmain(int argc, wchar_t** argv) {
  return tavrinMain(proc::Utf8Args(argc, argv));
}
#else
int main(int argc, char** argv) {
  return tavrinMain(std::vector<std::string>(argv, argv + argc));
}
#endif
