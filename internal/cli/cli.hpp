#pragma once

// The command-line layer: a named application with text options, the built-in
// help switch, version switch and help command, help screens and usage
// errors. It knows the application only through the App that main hands it.
//
// Reading the arguments: options come first and end at the first plain
// argument or at "--"; one dash and two dashes mean the same; "-name=value"
// or "-name value" for a text option; switches take no value but accept a
// boolean word after "="; the last of repeated options counts; an option
// given under both of its names is a usage error; single letters are never
// grouped.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.hpp"

namespace cli {

// --- Interface ---

// An option that takes one text value.
struct TextFlag {
  std::string name;           // long name, e.g. "conf"
  std::string alias;          // one letter, or empty
  std::string default_value;  // shown in help when not empty
  std::string usage;
};

// What the action receives: the text options' values and the plain arguments.
class Values {
 public:
  // The value of the text option named `name` (either of its names): the last
  // one given on the command line, else its default. Empty for a name the
  // application did not define.
  const std::string& Text(std::string_view name) const;

  // The plain arguments, in order.
  const std::vector<std::string>& Args() const { return args_; }

 private:
  friend struct Access;
  std::map<std::string, std::string, std::less<>> text_;  // every name -> value
  std::vector<std::string> args_;
};

// The action: called with the parsed values when no built-in answers the
// command line. Its error goes back to the caller of Run unchanged.
using Action = std::function<base::Result<void>(const Values&)>;

struct App {
  std::string name;
  std::string version;  // empty: no VERSION section and no version switch
  std::string usage;    // the one-line description after the name
  std::vector<TextFlag> flags;
  Action action;
};

// Reads `argv` (the program path first; it is skipped) and answers it: a help
// screen, the version line or usage-error output on standard output, or the
// action. Returns the action's error, a usage error (after its output) or an
// unmatched help topic given after the help switch. Ends the process with
// status 3 for an unmatched topic given to the help command.
base::Result<void> Run(const App& app, const std::vector<std::string>& argv);

// --- What Run decides, for tests ---

// Everything Run does for one command line, before doing it.
struct Outcome {
  std::string out;                   // written to standard output
  std::string err;                   // written to standard error
  std::optional<int> exit_status;    // the framework ends the process
  std::optional<Values> action;      // the action runs with these values
  std::optional<base::Error> error;  // returned to the caller
};

// `args` are the arguments after the program path.
Outcome Dispatch(const App& app, const std::vector<std::string>& args);

// The application's help screen.
std::string AppHelp(const App& app);

// The help command's own help screen.
std::string HelpCommandHelp(const App& app);

// "<name> version <version>\n".
std::string VersionLine(const App& app);

}  // namespace cli
