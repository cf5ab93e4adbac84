// The tavrin executable: describes the application to the command line and
// hands over to the run sequence.

#include "app.hpp"
#include "proc/proc.hpp"

namespace {

// Set by the build.
const std::string VERSION = TAVRIN_VERSION;

}  // namespace

int main(int, char**) {
  proc::IgnoreBrokenPipe();
  // TODO(issue 2): the command line.
  base::Error err = internal::Run(
      {}, {internal::SetConfigFile("./configs/config.yaml"), internal::SetVersion(VERSION)});
  proc::Log(err.Text());
  return 0;
}
