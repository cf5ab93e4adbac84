// Argument reading: the input is a command line, arguments separated by NUL
// bytes, given to the command-line layer with tavrin's own application
// description. Dispatch decides everything Run would do without doing it, so
// nothing is printed and the process never ends.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  size_t start = 0;
  while (start <= input.size() && args.size() < 64) {
    const size_t nul = input.find('\0', start);
    const size_t end = nul == std::string_view::npos ? input.size() : nul;
    args.emplace_back(input.substr(start, end - start));
    if (nul == std::string_view::npos) {
      break;
    }
    start = nul + 1;
  }

  static const cli::App app = [] {
    cli::App a;
    a.name = "tavrin";
    a.version = "v4.1.1";
    a.usage = "Zelvora国际化配置初始化服务";
    a.flags = {
        {"conf", "c", "./configs/config.yaml", "配置文件(.json,.yaml,.toml)"}};
    a.action = [](const cli::Values&) -> base::Result<void> { return {}; };
    return a;
  }();
  const cli::Outcome outcome = cli::Dispatch(app, args);
  (void)outcome;
  return 0;
}
