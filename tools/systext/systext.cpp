// systext: a test helper for the Windows build. Prints the system's text for
// each Win32 error code given, one per line, exactly as tavrin's messages
// carry it, so that the end-to-end tests take the texts from the platform
// they run on instead of copying them from somewhere else.
//
//   systext.exe 2 3 5    ->  three lines

#include <cstdlib>
#include <string>

#include "fs/fs.hpp"
#include "proc/proc.hpp"

int main(int argc, char** argv) {
  proc::IgnoreBrokenPipe();
  std::string out;
  for (int i = 1; i < argc; ++i) {
    out += fs::SystemText(
        static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    out += '\n';
  }
  proc::WriteStdout(out);
  return 0;
}
