/*
 * Pins down, byte for byte, the help screens and version line of a command-line front end, and
 * what it decides for given arguments. The tests build a sample App and either compare a rendered
 * screen with a literal text or pass argument lists to Dispatch. For the latter, describe reduces
 * the resulting Outcome to a short phrase, which runCases compares with the one in the table.
 * Since describe recognises screens by rendering them again, the Dispatch tables rely on the
 * literal comparisons for the screens' actual wording. The last test goes through Run with an
 * action in place and follows its error back to the caller.
 */
#include "cli/cli.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli {
namespace {

// Each call returns a fresh App, so a test may change its copy without touching the others. An
// empty version stands for a program without one, which removes the version switch as well. No
// action is set; the Dispatch tests only inspect the one they get back.
App tavrinApp(std::string version = "v4.1.1") {
  App app;
  app.name = "tavrin";
  app.version = std::move(version);
  app.usage = "Zelvora国际化配置初始化服务";
  // The fields are name, alias, default and description, in that order; the two texts in the
  // middle are both strings, so swapping them would still compile.
  app.flags = {
      {"conf", "c", "./configs/config.yaml", "配置文件(.json,.yaml,.toml)"}};
  return app;
}

// The widest left column, "--conf value, -c value", has 22 characters. With three blanks before it
// and two after, every description starts after column 27, which is why "--help, -h" is followed
// by 14 blanks.
const char kAppHelp[] =
    "NAME:\n"
    "   tavrin - Zelvora国际化配置初始化服务\n"
    "\n"
    "USAGE:\n"
    "   tavrin [global options] command [command options] [arguments...]\n"
    "\n"
    "VERSION:\n"
    "   v4.1.1\n"
    "\n"
    "COMMANDS:\n"
    "   help, h  Shows a list of commands or help for one command\n"
    "\n"
    "GLOBAL OPTIONS:\n"
    "   --conf value, -c value  配置文件(.json,.yaml,.toml) (default: "
    "\"./configs/config.yaml\")\n"
    "   --help, -h              show help\n"
    "   --version, -v           print the version\n";

// Only the help switch is listed, since the command has its own option set: --conf and --version
// belong before the command's name.
const char kHelpCommandHelp[] =
    "NAME:\n"
    "   tavrin help - Shows a list of commands or help for one command\n"
    "\n"
    "USAGE:\n"
    "   tavrin help [command options] [command]\n"
    "\n"
    "OPTIONS:\n"
    "   --help, -h  show help\n";

TEST(HelpScreens, AppHelpIsExact) {
  EXPECT_EQ(AppHelp(tavrinApp()), kAppHelp);
}

TEST(HelpScreens, HelpCommandHelpIsExact) {
  EXPECT_EQ(HelpCommandHelp(tavrinApp()), kHelpCommandHelp);
}

TEST(HelpScreens, VersionLine) {
  EXPECT_EQ(VersionLine(tavrinApp()), "tavrin version v4.1.1\n");
}

// Both traces of the version must go together, the VERSION section and the --version line; the
// rest of the screen stays as in kAppHelp.
TEST(HelpScreens, EmptyVersionDropsSectionAndSwitch) {
  EXPECT_EQ(
      AppHelp(tavrinApp("")),
      "NAME:\n"
      "   tavrin - Zelvora国际化配置初始化服务\n"
      "\n"
      "USAGE:\n"
      "   tavrin [global options] command [command options] [arguments...]\n"
      "\n"
      "COMMANDS:\n"
      "   help, h  Shows a list of commands or help for one command\n"
      "\n"
      "GLOBAL OPTIONS:\n"
      "   --conf value, -c value  配置文件(.json,.yaml,.toml) (default: "
      "\"./configs/config.yaml\")\n"
      "   --help, -h              show help\n");
}

// The columns follow the widest left column, and the default is quoted with
// escapes; an option without alias or default shows neither.
TEST(HelpScreens, ColumnsAndDefaultsFollowTheOptions) {
  // "--configuration value, -f value" is 31 characters wide, so the 12 of "--mode value" are
  // padded with 21 blanks to reach the same description column. The default a"b\c gains a
  // backslash before the quote and another before the backslash.
  App app;
  app.name = "x";
  app.version = "1";
  app.usage = "does x";
  app.flags = {{"configuration", "f", "a\"b\\c", "the file"},
               {"mode", "", "", "how"}};
  EXPECT_EQ(AppHelp(app),
            "NAME:\n"
            "   x - does x\n"
            "\n"
            "USAGE:\n"
            "   x [global options] command [command options] [arguments...]\n"
            "\n"
            "VERSION:\n"
            "   1\n"
            "\n"
            "COMMANDS:\n"
            "   help, h  Shows a list of commands or help for one command\n"
            "\n"
            "GLOBAL OPTIONS:\n"
            "   --configuration value, -f value  the file (default: "
            "\"a\\\"b\\\\c\")\n"
            "   --mode value                     how\n"
            "   --help, -h                       show help\n"
            "   --version, -v                    print the version\n");
}

TEST(HelpScreens, OnlyVeryLongTextsWrap) {
  App app = tavrinApp();
  std::string usage;
  // Single blanks between the words matter: a line break then replaces exactly one blank, and the
  // text can be put together again below.
  for (int i = 0; i < 2500; ++i) {
    usage += "word ";
  }
  usage += "end";  // 12503 columns
  app.flags[0].usage = usage;
  // Without a default no "(default: ...)" follows, so the option's text ends with the last word of
  // the usage.
  app.flags[0].default_value = "";
  const std::string screen = AppHelp(app);
  const std::string head = "   --conf value, -c value  ";
  size_t start = screen.find(head);
  // Must stop the test here: substr throws when its start is npos.
  ASSERT_NE(start, std::string::npos);
  size_t end = screen.find("\n   --help");
  std::string text = screen.substr(start, end - start);
  // Two lines, neither wider than the limit, the second under the first's text.
  size_t nl = text.find('\n');
  // Also has to stop the test, because npos + 1 wraps to 0 and the checks below would look at the
  // first line again.
  ASSERT_NE(nl, std::string::npos);
  EXPECT_EQ(text.find('\n', nl + 1), std::string::npos);
  // The line is plain ASCII, so the byte offset of its LF is also its width in columns, the 27 of
  // the head included.
  EXPECT_LE(nl, 10000u);
  EXPECT_EQ(text.substr(nl + 1, head.size()), std::string(head.size(), ' '));
  EXPECT_EQ(text.substr(nl + 1 + head.size()).back(), 'd');
  // No word is lost or split.
  std::string joined = text.substr(head.size(), nl - head.size()) + " " +
                       text.substr(nl + 1 + head.size());
  EXPECT_EQ(joined, usage);
}

// What an Outcome amounts to, in a few words; whole texts are compared on the
// way, so any stray byte shows up as "unexpected".
std::string describe(const App& app, const Outcome& o) {
  // The order of the branches matters: an action, then an exit status, then an error, then plain
  // output. Each branch first rejects the fields that don't belong to its kind of outcome.
  if (o.action) {
    std::string s = "run conf=" + o.action->Text("conf");
    // An option must read the same under its name and its alias. The value under "c" is added only
    // when the two differ, so a disagreement fails the case, as no table expects " c=".
    if (o.action->Text("c") != o.action->Text("conf")) {
      s += " c=" + o.action->Text("c");
    }
    for (const std::string& a : o.action->Args()) {
      s += " [" + a + "]";
    }
    if (!o.out.empty() || !o.err.empty() || o.exit_status || o.error) {
      return "unexpected: run with output";
    }
    return s;
  }
  // The standard error text becomes part of the phrase, final LF included, so the tables check it
  // in full.
  if (o.exit_status) {
    if (!o.out.empty() || o.error) {
      return "unexpected: exit with output";
    }
    return "exit " + std::to_string(*o.exit_status) + " stderr " + o.err;
  }
  if (!o.err.empty()) {
    return "unexpected: stderr " + o.err;
  }
  // An error comes in two kinds: with empty standard output the caller gets just the message,
  // otherwise the output must be the "Incorrect Usage" line, a blank line and one complete help
  // screen. Which screen it is separates "usage" from "command usage".
  if (o.error) {
    const std::string& msg = o.error->Text();
    const std::string prefix = "Incorrect Usage: " + msg + "\n\n";
    if (o.out.empty()) {
      return "error " + msg;
    }
    if (o.out == prefix + AppHelp(app)) {
      return "usage " + msg;
    }
    if (o.out == prefix + HelpCommandHelp(app)) {
      return "command usage " + msg;
    }
    return "unexpected: error with stdout " + o.out;
  }
  if (o.out == AppHelp(app)) {
    return "app help";
  }
  if (o.out == HelpCommandHelp(app)) {
    return "command help";
  }
  if (o.out == VersionLine(app)) {
    return "version";
  }
  // An Outcome with nothing set at all ends here too, and so never passes for a result.
  return "unexpected: stdout " + o.out;
}

// `args` leaves out the program name, which Run takes but Dispatch does not; `want` is a phrase as
// describe builds it.
struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string want;
};

void runCases(const App& app, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Adds the case's name to a failure message; EXPECT_EQ then lets the remaining cases run.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(app, Dispatch(app, c.args)), c.want);
  }
}

// An option's value is taken as it stands, so in "-c --" the dashes are the value and end nothing.
// Elsewhere "--" is dropped and ends the options, yet the first plain argument after it may still
// name a command: "-- help" shows the help, while "-- -h" runs with "-h" as an argument.
TEST(Dispatch, ReadsOptionsUntilThePlainArguments) {
  runCases(
      tavrinApp(),
      {
          {"no arguments", {}, "run conf=./configs/config.yaml"},
          {"value after option", {"-c", "x", "extra"}, "run conf=x [extra]"},
          {"first plain argument ends options",
           {"extra", "-c", "x"},
           "run conf=./configs/config.yaml [extra] [-c] [x]"},
          {"option name as plain argument",
           {"conf"},
           "run conf=./configs/config.yaml [conf]"},
          {"single dash is plain",
           {"-", "-c", "x"},
           "run conf=./configs/config.yaml [-] [-c] [x]"},
          {"double dash ends options and goes",
           {"--", "-h"},
           "run conf=./configs/config.yaml [-h]"},
          {"double dash then help command", {"--", "help"}, "app help"},
          {"two dashes long", {"--conf", "x"}, "run conf=x"},
          {"one dash long", {"-conf", "x"}, "run conf=x"},
          {"two dashes alias", {"--c", "x"}, "run conf=x"},
          {"equals alias", {"-c=x"}, "run conf=x"},
          {"equals long", {"--conf=x"}, "run conf=x"},
          {"equals empty", {"--conf="}, "run conf="},
          {"value keeps later equals", {"--conf=a=b"}, "run conf=a=b"},
          {"value that looks like a switch", {"--conf", "-v"}, "run conf=-v"},
          {"value that is a double dash", {"-c", "--"}, "run conf=--"},
          {"last of repeated alias", {"-c", "a", "-c", "b"}, "run conf=b"},
          {"last of repeated long", {"--conf", "a", "-conf=b"}, "run conf=b"},
          {"help off by word", {"-h=false", "-c", "x"}, "run conf=x"},
          {"help off by digit", {"--help=0"}, "run conf=./configs/config.yaml"},
          {"version off", {"-v=False"}, "run conf=./configs/config.yaml"},
      });
}

// The help switch wins over the version switch in either order, but the version switch wins over
// the help command. An unknown topic ends differently by route: "help foo" gives exit status 3
// with a text on standard error, "-h foo" gives an error and no output. A switch takes a value
// only after "=", which is why "foo" counts as a topic.
TEST(Dispatch, AnswersHelpAndVersion) {
  runCases(tavrinApp(),
           {
               {"help switch", {"-h"}, "app help"},
               {"help switch long", {"--help"}, "app help"},
               {"help switch one-dash long", {"-help"}, "app help"},
               {"help by word", {"-h=T"}, "app help"},
               {"help by TRUE", {"--help=TRUE"}, "app help"},
               {"help by 1", {"-h=1"}, "app help"},
               {"help given twice", {"-h", "-h"}, "app help"},
               {"help with a value", {"-c", "x", "-h"}, "app help"},
               {"help before version", {"-h", "-v"}, "app help"},
               {"help after version", {"-v", "-h"}, "app help"},
               {"help command", {"help"}, "app help"},
               {"help command alias", {"h"}, "app help"},
               {"help command after value", {"-c", "x", "help"}, "app help"},
               {"version switch", {"-v"}, "version"},
               {"version with value", {"-v", "-c", "x"}, "version"},
               {"version long", {"--version"}, "version"},
               {"version before help command", {"-v", "help"}, "version"},
               {"help help", {"help", "help"}, "command help"},
               {"h h", {"h", "h"}, "command help"},
               {"help switch topic help", {"-h", "help"}, "command help"},
               {"help switch topic h", {"--help", "h"}, "command help"},
               {"help command own switch", {"help", "-h"}, "command help"},
               {"help command own switch with topic",
                {"help", "--help", "foo"},
                "command help"},
               {"help command topic",
                {"help", "foo", "bar"},
                "exit 3 stderr No help topic for 'foo'\n"},
               {"help command alias topic",
                {"h", "foo"},
                "exit 3 stderr No help topic for 'foo'\n"},
               {"help command topic after dashes",
                {"help", "--", "foo"},
                "exit 3 stderr No help topic for 'foo'\n"},
               {"help switch topic",
                {"-h", "foo", "bar"},
                "error No help topic for 'foo'"},
               {"help switch topic after value",
                {"-c", "x", "--help", "foo"},
                "error No help topic for 'foo'"},
           });
}

// Messages about a known or undefined option show one dash however it was typed, "--conf" becoming
// "-conf", while syntax errors quote the argument unchanged. Mixing alias and long name is an
// error even if one is "=false", though repeating the same form is not. That check comes after all
// options are read, so "-c a --conf b -x" reports -x.
TEST(Dispatch, UsageErrors) {
  runCases(
      tavrinApp(),
      {
          {"missing value", {"-c"}, "usage flag needs an argument: -c"},
          {"missing value long",
           {"--conf"},
           "usage flag needs an argument: -conf"},
          {"undefined", {"-x"}, "usage flag provided but not defined: -x"},
          {"undefined with value",
           {"--unknown=1"},
           "usage flag provided but not defined: -unknown"},
          {"letters not grouped",
           {"-hv"},
           "usage flag provided but not defined: -hv"},
          {"three dashes", {"---conf", "x"}, "usage bad flag syntax: ---conf"},
          {"name starts with equals", {"-=x"}, "usage bad flag syntax: -=x"},
          {"long name starts with equals",
           {"--=x"},
           "usage bad flag syntax: --=x"},
          {"bad boolean",
           {"-h=yes"},
           "usage invalid boolean value \"yes\" for -h: parse error"},
          {"bad boolean long",
           {"--version=x"},
           "usage invalid boolean value \"x\" for -version: parse error"},
          {"empty boolean",
           {"-h="},
           "usage invalid boolean value \"\" for -h: parse error"},
          {"boolean quoted with escapes",
           {"-v=a\"b\tc"},
           "usage invalid boolean value \"a\\\"b\\tc\" for -v: parse error"},
          {"two forms of conf",
           {"-c", "a", "--conf", "b"},
           "usage Cannot use two forms of the same flag: c conf"},
          {"two forms, long first",
           {"--conf", "a", "-c", "b"},
           "usage Cannot use two forms of the same flag: c conf"},
          {"two forms of help",
           {"-h", "--help"},
           "usage Cannot use two forms of the same flag: h help"},
          {"two forms though one is off",
           {"-h=false", "--help"},
           "usage Cannot use two forms of the same flag: h help"},
          {"two forms of version",
           {"-version", "-v"},
           "usage Cannot use two forms of the same flag: v version"},
          {"a bad argument beats two forms",
           {"-c", "a", "--conf", "b", "-x"},
           "usage flag provided but not defined: -x"},
          {"help command bad option",
           {"help", "-x"},
           "command usage flag provided but not defined: -x"},
          {"help command has no conf",
           {"help", "-c", "x"},
           "command usage flag provided but not defined: -c"},
          {"help command two forms",
           {"help", "-h", "--help"},
           "command usage Cannot use two forms of the same flag: h help"},
      });
}

// The parser has to agree with the help screen: without a version the switch is undefined, not
// silently ignored.
TEST(Dispatch, WithoutVersionThereIsNoVersionSwitch) {
  runCases(tavrinApp(""),
           {
               {"alias", {"-v"}, "usage flag provided but not defined: -v"},
               {"long",
                {"--version"},
                "usage flag provided but not defined: -version"},
               {"help still works", {"-h"}, "app help"},
           });
}

TEST(RunApp, ActionErrorComesBackUnchanged) {
  App app = tavrinApp();
  std::string seen;
  // `seen` is captured by reference to show that the action ran, and with the parsed value;
  // otherwise an error from parsing could be mistaken for the action's own.
  app.action = [&seen](const Values& v) -> base::Result<void> {
    seen = v.Text("conf");
    return base::Error::Msg("源目录不存在: stat x: No such file or directory");
  };
  // The qualification is needed: inside a TEST body a bare Run finds the member of testing::Test
  // first. The first element is the program's path and must be skipped; read as a plain argument
  // it would end the options, and conf would keep its default.
  base::Result<void> r =
      cli::Run(app, {"/any/path/to/other-name", "-c", "x", "extra"});
  EXPECT_EQ(seen, "x");
  // Stops the test on success, as there would be no error to read below.
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(),
            "源目录不存在: stat x: No such file or directory");
}

}  // namespace
}  // namespace cli
