/*
 * Turns a command line into an Outcome and then carries it out. Run drops the program path and
 * calls Dispatch, which reads the arguments with parse and settles on a usage error, help, the
 * version, the help command or the action, in that order. Dispatch itself writes nothing and calls
 * no action; Run does both from the Outcome. The option lists that parse checks against also feed
 * the help tables, so a change to a list alters what is accepted and what is shown together.
 */
#include "cli/cli.hpp"

#include <algorithm>  // std::max
#include <cstdint>    // uint32_t
#include <cstdio>     // std::snprintf
#include <utility>    // std::pair
#include <variant>    // std::variant, std::get_if

#include "base/text.hpp"
#include "proc/proc.hpp"

namespace cli {

// Fills Values, whose members only this file may set.
struct Access {
  // Replaces an earlier value of the same name. Dispatch calls this once for each name of an
  // option, so that Values::Text needs only one lookup.
  static void SetText(Values& v, const std::string& name,
                      const std::string& value) {
    v.text_[name] = value;
  }
  static void SetArgs(Values& v, std::vector<std::string> args) {
    v.args_ = std::move(args);
  }
};

namespace {

using base::Error;
using base::Result;

constexpr std::string_view kIndent = "   ";
constexpr std::string_view kHelpName = "help";
constexpr std::string_view kHelpAlias = "h";
constexpr std::string_view kHelpCommandUsage =
    "Shows a list of commands or help for one command";
constexpr std::string_view kHelpCommandArgs = "[command]";

// Texts longer than this many columns, less their indent, are wrapped.
constexpr size_t kWrapColumns = 10000;

// One option as the reader and the help screens see it.
struct OptionDef {
  std::string name;
  // Empty when there is no second name; an empty alias matches nothing.
  std::string alias;
  bool is_switch = false;
  // Stays empty for switches, which makes a switch that was not given read as off in switchOn.
  std::string default_value;
  std::string usage;
};

// The built-in switches follow the application's own options. findOption takes the first match, so
// this order decides lookups as well as the order of the help lines.
std::vector<OptionDef> appOptions(const App& app) {
  std::vector<OptionDef> defs;
  for (const TextFlag& f : app.flags) {
    defs.push_back({f.name, f.alias, false, f.default_value, f.usage});
  }
  defs.push_back({"help", "h", true, "", "show help"});
  // Without a version the switch is not defined at all: parse refuses -v, and switchOn finds no
  // definition and answers false.
  if (!app.version.empty()) {
    defs.push_back({"version", "v", true, "", "print the version"});
  }
  return defs;
}

std::vector<OptionDef> helpCommandOptions() {
  return {{"help", "h", true, "", "show help"}};
}

// --- Reading the arguments ---

struct Parsed {
  std::map<std::string, std::string, std::less<>>
      given;                      // name as spelled -> last value
  std::vector<std::string> args;  // the plain arguments
};

// The result points into `defs`, so it is good only while that vector lives unchanged. Null means
// no such option.
const OptionDef* findOption(const std::vector<OptionDef>& defs,
                            std::string_view name) {
  for (const OptionDef& s : defs) {
    if (s.name == name || (!s.alias.empty() && s.alias == name)) {
      return &s;
    }
  }
  return nullptr;
}

// Only these spellings count. "yes" or "tRUE" gives no value, which parse reports as an error.
std::optional<bool> parseBool(std::string_view s) {
  for (std::string_view w : {"1", "t", "T", "TRUE", "true", "True"}) {
    if (s == w) {
      return true;
    }
  }
  for (std::string_view w : {"0", "f", "F", "FALSE", "false", "False"}) {
    if (s == w) {
      return false;
    }
  }
  return std::nullopt;
}

// Reads options from the left and leaves the rest as plain arguments. With a text option c, the
// arguments -c a.yaml x -h give c = "a.yaml" and the plain arguments x and -h, since x ended the
// options. The first bad option stops the reading with an error.
Result<Parsed> parse(const std::vector<OptionDef>& defs,
                     const std::vector<std::string>& args) {
  Parsed p;
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument are too short to be options and count as plain.
    if (arg.size() < 2 || arg[0] != '-') {
      break;  // the first plain argument ends the options
    }
    size_t dashes = 1;
    if (arg[1] == '-') {
      dashes = 2;
      if (arg.size() == 2) {
        ++i;  // "--" ends the options and is dropped
        break;
      }
    }
    std::string name = arg.substr(dashes);
    // At least one character is left here, because "--" alone was handled above. "---x" leaves
    // "-x" and "--=x" leaves "=x", and both are refused.
    if (name[0] == '-' || name[0] == '=') {
      return Error::Msg("bad flag syntax: " + arg);
    }
    std::optional<std::string> value;
    // Splits at the first '=' only, so "conf=a=b" has the value "a=b". "conf=" gives an empty
    // value, which still counts as given and keeps the default from applying.
    if (size_t eq = name.find('=', 1); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const OptionDef* def = findOption(defs, name);
    if (def == nullptr) {
      return Error::Msg("flag provided but not defined: -" + name);
    }
    // A switch never takes the next argument: in "-h false" the word false is a plain argument,
    // while "-h=false" turns the switch off.
    if (def->is_switch) {
      bool on = true;
      if (value) {
        std::optional<bool> b = parseBool(*value);
        if (!b) {
          return Error::Msg("invalid boolean value " + base::Quote(*value) +
                            " for -" + name + ": parse error");
        }
        on = *b;
      }
      p.given[name] = on ? "true" : "false";
      continue;
    }
    if (!value) {
      // The next argument is the value, whatever it looks like.
      if (i + 1 >= args.size()) {
        return Error::Msg("flag needs an argument: -" + name);
      }
      // Moves the index onto the value, so the loop does not read it again as an option.
      value = args[++i];
    }
    p.given[name] = *value;
  }
  // `i` stands at the first argument not consumed, or at the end, where the plain list comes out
  // empty.
  p.args.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());

  // Waits until everything is read, because the two names may come in either order. It works
  // because `given` is keyed by the name as spelled; storing under one common name would hide the
  // clash. Switches are covered too, so "-h --help" is an error.
  for (const OptionDef& s : defs) {
    if (!s.alias.empty() && p.given.count(s.name) != 0 &&
        p.given.count(s.alias) != 0) {
      return Error::Msg("Cannot use two forms of the same flag: " + s.alias +
                        " " + s.name);
    }
  }
  return p;
}

// The value given under either name of `def`, else its default.
std::string valueOf(const Parsed& p, const OptionDef& def) {
  // parse has refused options given under both names, so at most one of these lookups succeeds.
  if (auto it = p.given.find(def.name); it != p.given.end()) {
    return it->second;
  }
  if (auto it = p.given.find(def.alias);
      !def.alias.empty() && it != p.given.end()) {
    return it->second;
  }
  return def.default_value;
}

bool switchOn(const Parsed& p, const std::vector<OptionDef>& defs,
              std::string_view name) {
  const OptionDef* def = findOption(defs, name);
  return def != nullptr && valueOf(p, *def) == "true";
}

// --- Help screens ---

// Columns a text takes: one per UTF-8 code point.
size_t columns(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) {
    // Skips continuation bytes, so a two-byte letter counts as one column.
    if ((c & 0xC0) != 0x80) {
      ++n;
    }
  }
  return n;
}

std::string padTo(std::string s, size_t width) {
  size_t w = columns(s);
  if (w < width) {
    s.append(width - w, ' ');
  }
  return s;
}

// `text` as it stands `offset` columns from the left: unchanged unless it is
// wider than the wrap limit, then broken at blanks, each further line indented
// by `offset` blanks.
std::string wrap(std::string_view text, size_t offset) {
  // Never below 1: an offset at or past the limit would make the unsigned subtraction wrap round
  // to a huge number.
  const size_t limit = offset < kWrapColumns ? kWrapColumns - offset : 1;
  if (columns(text) <= limit) {
    return std::string(text);
  }
  std::string out;
  std::string line;
  size_t start = 0;
  // Allows start to equal the size, so text ending in a blank yields one last empty word. After
  // the final word start is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view word = text.substr(start, end - start);
    // The 1 is the blank that would join the word to the line. A word wider than the limit is not
    // cut but gets a line of its own, and the check for an empty line avoids a break before it.
    if (!line.empty() && columns(line) + 1 + columns(word) > limit) {
      out += line + "\n" + std::string(offset, ' ');
      line.clear();
    }
    if (!line.empty()) {
      line += ' ';
    }
    line += word;
    start = end + 1;
  }
  return out + line;
}

// "   left  right" lines, every left column filled to the widest plus two.
std::string table(
    const std::vector<std::pair<std::string, std::string>>& rows) {
  size_t width = 0;
  for (const auto& [left, right] : rows) {
    // Must see every row before any is written. With "   help, h" as the widest left side, 10
    // columns, the right side starts after 12.
    width = std::max(width, columns(left));
  }
  width += 2;
  std::string out;
  for (const auto& [left, right] : rows) {
    out += padTo(left, width) + wrap(right, width) + "\n";
  }
  return out;
}

std::string optionsTable(const std::vector<OptionDef>& defs) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionDef& s : defs) {
    std::string left(kIndent);
    bool first = true;
    // A text option conf with alias c becomes "--conf value, -c value"; without an alias the comma
    // is dropped too.
    for (const std::string& n : {s.name, s.alias}) {
      if (n.empty()) {
        continue;
      }
      if (!first) {
        left += ", ";
      }
      first = false;
      left += (columns(n) > 1 ? "--" : "-") + n;
      if (!s.is_switch) {
        left += " value";
      }
    }
    std::string right = s.usage;
    // Quoting makes blanks and control characters in a default visible.
    if (!s.is_switch && !s.default_value.empty()) {
      right += " (default: " + base::Quote(s.default_value) + ")";
    }
    rows.emplace_back(std::move(left), std::move(right));
  }
  return table(rows);
}

std::string section(std::string_view heading, std::string_view body) {
  return std::string(heading) + ":\n" + std::string(body);
}

std::string line(std::string_view text) {
  return std::string(kIndent) + wrap(text, kIndent.size()) + "\n";
}

std::string nameLine(std::string_view name, std::string_view usage) {
  if (usage.empty()) {
    return line(name);
  }
  return line(std::string(name) + " - " + std::string(usage));
}

Outcome usageError(const Error& e, const std::string& screen) {
  Outcome o;
  // The error goes into the printed text and into `error`, so Run shows the screen and still hands
  // the failure to its caller.
  o.out = "Incorrect Usage: " + e.message + "\n\n" + screen;
  o.error = e;
  return o;
}

// The help for `topic`: a screen on standard output, or the unmatched topic's
// error.
std::variant<std::string, Error> helpFor(
    const App& app, const std::optional<std::string>& topic) {
  if (!topic) {
    return AppHelp(app);
  }
  if (*topic == kHelpName || *topic == kHelpAlias) {
    return HelpCommandHelp(app);
  }
  return Error::Msg("No help topic for '" + *topic + "'");
}

// The help command with the arguments after its name.
Outcome helpCommand(const App& app, const std::vector<std::string>& args) {
  // The arguments after the command's name are read against this short list alone, so a global
  // option placed there is a usage error.
  const std::vector<OptionDef> defs = helpCommandOptions();
  Result<Parsed> parsed = parse(defs, args);
  if (!parsed) {
    return usageError(parsed.error(), HelpCommandHelp(app));
  }
  Outcome o;
  // The switch wins over a topic: "help -h x" shows this command's screen and never looks at x.
  if (switchOn(*parsed, defs, kHelpName)) {
    o.out = HelpCommandHelp(app);
    return o;
  }
  std::optional<std::string> topic;
  if (!parsed->args.empty()) {
    // Only the first plain argument is the topic; further ones are ignored.
    topic = parsed->args.front();
  }
  auto help = helpFor(app, topic);
  if (auto* screen = std::get_if<std::string>(&help)) {
    o.out = *screen;
  } else {
    // Sets text and a status but not `error`, so Run ends the process here. After the help switch,
    // Dispatch puts the same failure into `error` instead.
    o.err = std::get<Error>(help).message + "\n";
    o.exit_status = 3;
  }
  return o;
}

}  // namespace

const std::string& Values::Text(std::string_view name) const {
  // The function returns a reference, so an unknown name needs an empty string that outlives the
  // call.
  static const std::string kEmpty;
  auto it = text_.find(name);
  return it == text_.end() ? kEmpty : it->second;
}

std::string AppHelp(const App& app) {
  std::string out = section("NAME", nameLine(app.name, app.usage)) + "\n";
  out +=
      section(
          "USAGE",
          line(app.name +
               " [global options] command [command options] [arguments...]")) +
      "\n";
  if (!app.version.empty()) {
    out += section("VERSION", line(app.version)) + "\n";
  }
  std::string names = std::string(kHelpName) + ", " + std::string(kHelpAlias);
  // The help command is the sole row; the application's own words are passed to its action as
  // plain arguments.
  out += section("COMMANDS", table({{std::string(kIndent) + names,
                                     std::string(kHelpCommandUsage)}})) +
         "\n";
  out += section("GLOBAL OPTIONS", optionsTable(appOptions(app)));
  return out;
}

std::string HelpCommandHelp(const App& app) {
  const std::string full_name = app.name + " " + std::string(kHelpName);
  std::string out =
      section("NAME", nameLine(full_name, kHelpCommandUsage)) + "\n";
  out += section("USAGE", line(full_name + " [command options] " +
                               std::string(kHelpCommandArgs))) +
         "\n";
  out += section("OPTIONS", optionsTable(helpCommandOptions()));
  return out;
}

std::string VersionLine(const App& app) {
  return app.name + " version " + app.version + "\n";
}

Outcome Dispatch(const App& app, const std::vector<std::string>& args) {
  const std::vector<OptionDef> defs = appOptions(app);
  Result<Parsed> parsed = parse(defs, args);
  if (!parsed) {
    return usageError(parsed.error(), AppHelp(app));
  }
  // Refers into `parsed`, which has to stay alive and unmoved while this is used.
  const std::vector<std::string>& plain = parsed->args;

  Outcome o;
  // Help is tested before the version, so "-h -v" shows help. Both come before the plain
  // arguments, which the help switch reads as a topic.
  if (switchOn(*parsed, defs, "help")) {
    std::optional<std::string> topic;
    if (!plain.empty()) {
      topic = plain.front();
    }
    auto help = helpFor(app, topic);
    if (auto* screen = std::get_if<std::string>(&help)) {
      o.out = *screen;
    } else {
      o.error = std::get<Error>(help);
    }
    return o;
  }
  if (switchOn(*parsed, defs, "version")) {
    o.out = VersionLine(app);
    return o;
  }
  // The "--" marker was dropped in parse, so "-- help" reaches the help command as well.
  if (!plain.empty() &&
      (plain.front() == kHelpName || plain.front() == kHelpAlias)) {
    // The step past the command's name is valid because the list was just found not to be empty.
    return helpCommand(
        app, std::vector<std::string>(plain.begin() + 1, plain.end()));
  }

  Values values;
  for (const OptionDef& s : defs) {
    if (s.is_switch) {
      // Switches were answered above and are not passed on, so Values::Text("help") is empty
      // unless the application defined such a text option.
      continue;
    }
    const std::string value = valueOf(*parsed, s);
    // Stored under both names, with the default already filled in, so the action may ask by either
    // name and need not know which was typed.
    Access::SetText(values, s.name, value);
    if (!s.alias.empty()) {
      Access::SetText(values, s.alias, value);
    }
  }
  Access::SetArgs(values, plain);
  o.action = std::move(values);
  return o;
}

Result<void> Run(const App& app, const std::vector<std::string>& argv) {
  std::vector<std::string> args;
  // An empty `argv` has no program path to skip, and begin() + 1 would be out of range; it is
  // treated as a call without arguments.
  if (!argv.empty()) {
    args.assign(argv.begin() + 1, argv.end());
  }
  Outcome o = Dispatch(app, args);
  // Output comes before the exit, the action and the return, so a help screen or usage text is
  // written whichever of them follows.
  if (!o.out.empty()) {
    proc::WriteStdout(o.out);
  }
  if (!o.err.empty()) {
    proc::WriteStderr(o.err);
  }
  if (o.exit_status) {
    proc::Exit(*o.exit_status);
  }
  // Dispatch never sets an action together with an error. An application without an action
  // succeeds silently.
  if (o.action) {
    if (!app.action) {
      return {};
    }
    return app.action(*o.action);
  }
  // Reached for usage errors, whose screen is already written, and for an unmatched topic after
  // the help switch, which has written nothing.
  if (o.error) {
    return *o.error;
  }
  return {};
}

}  // namespace cli
