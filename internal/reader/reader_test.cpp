/*
 * Follows a configuration file from search directories to record fields: directories are expanded,
 * a candidate is located, its text is parsed into a tree of lower-case keys, key paths are
 * resolved against the environment, and the values become text in a record. Most tests loop over
 * rows, with SCOPED_TRACE naming the row that failed, and build a new Reader or Record per row so
 * that nothing carries over. Expectations are written for Unix, with a second column where Windows
 * differs. The environment and the working directory belong to the whole process, so a test that
 * depends on one must set it up before the Reader works.
 */
#include "reader/reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>  // remove
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "fs/fs.hpp"
#include "reader/parsers.hpp"
#include "testing/scoped_env.hpp"
#include "testing/temp_dir.hpp"

#ifndef _WIN32
#  include <sys/stat.h>  // chmod
#  include <unistd.h>    // chdir, rmdir, symlink

#  include "testing/unprivileged.hpp"
#endif

namespace reader {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

// A constant instead of a macro, so the expectations for both platforms compile everywhere; the
// preprocessor is needed only around calls such as chdir and symlink.
constexpr bool kWindows = fs::kNativeStyle == fs::PathStyle::kWindows;

// Lower-cases the keys as ReadFile does, so the result compares directly with a reader's tree. A
// text that does not parse is recorded with EXPECT and gives an empty table, because ASSERT macros
// cannot be used in a function that returns a value.
Table tree(const std::string& json) {
  auto t = ParseJson(json);
  EXPECT_TRUE(t.ok()) << json;
  if (!t.ok()) {
    return Table();
  }
  LowerCaseKeys(*t);
  // `*t` is the content of a local, not the local itself, so without the move the table would be
  // copied.
  return std::move(*t);
}

// A failed lookup becomes the empty string, so callers can build expected paths by plain
// concatenation.
std::string cwd() {
  auto wd = fs::Getwd();
  return wd ? *wd : "";
}

// `text` with "{wd}" replaced by the working directory and "{drive}" by its
// drive ("C:"), for paths made absolute by Windows's rules.
std::string onWindows(std::string text) {
  // An empty working directory is harmless here: substr(0, 2) of an empty string is valid and
  // gives an empty drive.
  const std::string wd = cwd();
  for (const auto& [word, value] :
       {std::pair<std::string, std::string>{"{wd}", wd},
        {"{drive}", wd.substr(0, 2)}}) {
    // The search goes on behind the inserted value, so a value that itself contained the word
    // could not be replaced over and over. With the working directory `C:\src`, `{drive}\cfg`
    // becomes `C:\cfg`.
    for (size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + value.size())) {
      text.replace(at, word.size(), value);
    }
  }
  return text;
}

// On Windows the home directory is HOMEDRIVE and HOMEPATH, only a backslash
// ends
// "$HOME", and "/x" is on the working directory's drive.
TEST(ReaderTest, SearchDirectoriesAreExpandedMadeAbsoluteAndCleaned) {
  // HOME and the HOMEDRIVE pair are both set so that one table serves both platforms. HOMEX has to
  // be unset, or an inherited value would turn up in the row that expects `/cfg`.
  ScopedEnv env({{"HOME", "/home/u"},
                 {"HOMEDRIVE", "Q:"},
                 {"HOMEPATH", "\\home\\u"},
                 {"CFG", "/etc/app"},
                 {"UNSET_FOR_TEST", std::nullopt},
                 {"HOMEX", std::nullopt}});
  const std::string wd = cwd();
  struct Row {
    const char* name;
    std::string dir;
    std::string want;
    std::string want_windows;  // see onWindows
  };
  // Expansion comes before cleaning: `$CFG/../y` becomes `/etc/app/../y` and then `/etc/y`, while
  // cleaning first would cancel `$CFG` against `..` and leave a relative `y`. On Windows
  // `$HOME/cfg/` takes the variable HOME, `/home/u`, and lands on the current drive, whereas
  // `$HOME\cfg\` takes the home directory on `Q:`. On Unix a backslash is part of a name, so a
  // trailing one survives cleaning.
  const std::vector<Row> rows = {
      {"home alone", "$HOME", "/home/u", R"(Q:\home\u)"},
      {"leading home", "$HOME/cfg/", "/home/u/cfg", R"({drive}\home\u\cfg)"},
      {"home before a backslash", "$HOME\\cfg\\", "/home/u\\cfg\\",
       R"(Q:\home\u\cfg)"},
      {"a longer name is its own variable", "$HOMEX/cfg", "/cfg",
       R"({drive}\cfg)"},
      {"home later in the path", "a/$HOME", wd + "/a/home/u",
       R"({wd}\a\home\u)"},
      {"braces", "${CFG}/x", "/etc/app/x", R"({drive}\etc\app\x)"},
      {"plain reference", "$CFG/../y", "/etc/y", R"({drive}\etc\y)"},
      {"unset is empty", "$UNSET_FOR_TEST/x", "/x", R"({drive}\x)"},
      {"percent is no reference", "%CFG%/x", wd + "/%CFG%/x",
       R"({wd}\%CFG%\x)"},
      {"a lone dollar stays", "x/$", wd + "/x/$", R"({wd}\x\$)"},
      {"empty braces are dropped", "${}x", wd + "/x", R"({wd}\x)"},
      {"relative", "./configs/", wd + "/configs", R"({wd}\configs)"},
      {"cleaned", "/a/../b//c/.", "/b/c", R"({drive}\b\c)"},
      {"backslash is ordinary", "C:\\cfg\\", wd + "/C:\\cfg\\", R"(C:\cfg)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Directories accumulate in a reader and the whole list is compared, so each row needs its
    // own.
    Reader r;
    r.AddSearchDir(row.dir);
    EXPECT_EQ(r.search_dirs(),
              std::vector<std::string>{kWindows ? onWindows(row.want_windows)
                                                : row.want});
  }
}

// Duplicates are judged on the final form: `./configs/` and `configs` give the same absolute path,
// so the second adds nothing and the first keeps its place. An empty argument is dropped; it does
// not mean the working directory.
TEST(ReaderTest, SearchDirectoriesHaveNoDuplicatesAndIgnoreEmpty) {
  Reader r;
  r.AddSearchDir("");
  r.AddSearchDir("./configs/");
  r.AddSearchDir("/tmp");
  r.AddSearchDir("configs");
  const std::vector<std::string> want =
      kWindows ? std::vector<std::string>{onWindows(R"({wd}\configs)"),
                                          onWindows(R"({drive}\tmp)")}
               : std::vector<std::string>{cwd() + "/configs", "/tmp"};
  EXPECT_EQ(r.search_dirs(), want);
}

// Without a working directory nothing relative can be made absolute: one
// ERROR line on standard output, and the empty path stands in.
TEST(ReaderTest, SearchDirectoryWithoutWorkingDirectory) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows cannot remove a process's working directory";
#else
  // Has to be read while the working directory still exists, since it is the only way back.
  const std::string wd = cwd();
  TempDir gone;
  // The process steps into the directory before removing it. Its working directory then has no
  // path, and getwd fails with the `No such file or directory` that the message carries.
  ASSERT_EQ(::chdir(gone.path().c_str()), 0);
  ASSERT_EQ(::rmdir(gone.path().c_str()), 0);
  Reader r;
  testing::internal::CaptureStdout();
  r.AddSearchDir("./configs/");
  r.AddSearchDir("/abs");
  const std::string out = testing::internal::GetCapturedStdout();
  // Going back comes before the checks on the results, so a mismatch there cannot leave later
  // tests without a working directory.
  ASSERT_EQ(::chdir(wd.c_str()), 0);
  // The failed directory keeps its place in the list as an empty path, unlike an empty argument,
  // which is ignored. `/abs` needs no working directory and is added as usual.
  EXPECT_EQ(r.search_dirs(), (std::vector<std::string>{"", "/abs"}));
  // regex_match must cover the whole output, so a second line, for instance one about `/abs`,
  // would fail the check.
  EXPECT_TRUE(std::regex_match(
      out, std::regex("ERROR \\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d "
                      "could not discover absolute path: getwd \\.: "
                      "No such file or directory\n")))
      << out;
#endif
}

TEST(ReaderTest, LocateTriesTheExtensionsInOrderThenTheBareName) {
  struct Row {
    const char* name;
    std::vector<std::string> files;      // a trailing '/' makes a directory
    std::string want;                    // the found name, or "" for not found
    const char* want_windows = nullptr;  // where Windows differs
  };
  // In the row with `config.json/`, json would win if existence were enough; yaml winning shows
  // that a directory does not count as a candidate. The row with only `config/` shows the same for
  // the bare name.
  const std::vector<Row> rows = {
      {"json before yaml", {"config.yaml", "config.json"}, "config.json"},
      {"toml before yaml",
       {"config.yml", "config.toml", "config.yaml"},
       "config.toml"},
      {"properties before hcl",
       {"config.hcl", "config.props", "config.properties"},
       "config.properties"},
      {"dotenv before env before ini",
       {"config.ini", "config.env", "config.dotenv"},
       "config.dotenv"},
      {"ini last of the twelve", {"config", "config.ini"}, "config.ini"},
      {"the bare name after the twelve", {"config", "config.xml"}, "config"},
      {"a directory is passed over",
       {"config.json/", "config.yaml"},
       "config.yaml"},
      {"a directory as the bare name", {"config/"}, ""},
      // Windows finds names without regard to case.
      {"other extensions never count",
       {"config.YAML", "config.xml", "Config.yaml"},
       "",
       "config.yaml"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    for (const std::string& f : row.files) {
      if (f.back() == '/') {
        dir.Mkdir(f.substr(0, f.size() - 1));
      } else {
        // Empty files are enough, because locating does not depend on the content.
        dir.Write(f, "");
      }
    }
    Reader r;
    // A format is needed for the bare name to count at all. It does not change the order of
    // extensions: json still beats yaml here.
    r.SetFormat("yaml");
    r.AddSearchDir(dir.path());
    auto found = r.Locate();
    // A null want_windows means that both platforms agree.
    const std::string want =
        kWindows && row.want_windows ? row.want_windows : row.want;
    if (want.empty()) {
      EXPECT_FALSE(found.ok());
    } else {
      // ASSERT guards the dereference below; when it fails it leaves the whole test, so the
      // remaining rows do not run.
      ASSERT_TRUE(found.ok()) << found.error().Text();
      EXPECT_EQ(*found, dir / want);
    }
  }
}

// Directory order outranks extension order. Within one directory json would beat yaml, but the
// first directory is searched completely before the second.
TEST(ReaderTest, LocateSearchesDirectoriesInOrder) {
  TempDir a, b;
  a.Write("config.yaml", "");
  b.Write("config.json", "");
  Reader r;
  r.SetFormat("yaml");
  r.AddSearchDir(a.path());
  r.AddSearchDir(b.path());
  auto found = r.Locate();
  ASSERT_TRUE(found.ok());
  EXPECT_EQ(*found, a / "config.yaml");
}

// A bare name has no extension that could point to a parser, so it is accepted only once a format
// is set. The same reader fails and then succeeds, which shows that each call to Locate searches
// again. The name `config` is the default, as no base name is set.
TEST(ReaderTest, LocateTakesTheBareNameOnlyWithAFormat) {
  TempDir dir;
  dir.Write("config", "");
  Reader r;
  r.AddSearchDir(dir.path());
  EXPECT_FALSE(r.Locate().ok());
  r.SetFormat("env");
  EXPECT_TRUE(r.Locate().ok());
}

TEST(ReaderTest, NotFoundMessageQuotesNameAndDirectories) {
  struct Row {
    const char* name;
    std::string base;
    std::vector<std::string> dirs;
    std::string want;
    std::string want_windows = "";  // where Windows differs; see onWindows
  };
  const std::vector<Row> rows = {
      {"no directory",
       "config",
       {},
       R"(Config File "config" Not Found in "[]")"},
      {"backslashes doubled",
       "C:\\cfg\\config",
       {},
       R"(Config File "C:\\cfg\\config" Not Found in "[]")"},
      {"directories joined by blanks",
       "config",
       {"/nonexistent/a", "/nonexistent/b c"},
       R"(Config File "config" Not Found in "[/nonexistent/a /nonexistent/b c]")",
       R"(Config File "config" Not Found in )"
       R"("[{drive}\\nonexistent\\a {drive}\\nonexistent\\b c]")"},
      {"quotes and controls",
       "a\"b\tc\nd\x01\x7f",
       {},
       R"(Config File "a\"b\tc\nd\x01\x7f" Not Found in "[]")"},
      {"printable non-ASCII stands",
       "配置-é",
       {},
       R"(Config File "配置-é" Not Found in "[]")"},
      {"invalid bytes and invisible characters",
       "\xff\xc3(\xc2\xa0\xe2\x80\xa8\xef\xbb\xbf",
       {},
       R"(Config File "\xff\xc3(\u00a0\u2028\ufeff" Not Found in "[]")"},
      {"overlong and surrogate forms are bytes",
       "\xc0\xaf\xed\xa0\x80",
       {},
       R"(Config File "\xc0\xaf\xed\xa0\x80" Not Found in "[]")"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reader r;
    r.SetFormat("yaml");
    r.SetBaseName(row.base);
    for (const std::string& d : row.dirs) {
      r.AddSearchDir(d);
    }
    auto read = r.ReadFile();
    // Only a failed result has an error to read, so the test stops here if a file was found after
    // all.
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().Text(), kWindows && !row.want_windows.empty()
                                       ? onWindows(row.want_windows)
                                       : row.want);
  }
}

// The order of failures is fixed: first no candidate, then an unsupported format, then the
// parser's own error. Even an unsupported format such as `YAML` opens the bare name, which is why
// that row gets past locating.
TEST(ReaderTest, ReadFileChecksTheFormatAfterLocating) {
  struct Row {
    const char* name;
    std::string format;
    std::vector<std::pair<std::string, std::string>> files;
    std::string want;  // the error text, or the tree's keys when it loads
  };
  // In the row where the format decides, json comes before yaml, so `config.json` is read; its
  // content is YAML and not JSON, and it loads only because the format is `yaml`. Lines and
  // columns count from 1: in `a =` the newline is character 4, and in the JSON row the byte 0xff
  // is character 8. That byte is shown as U+FFFD, the bytes EF BF BD.
  const std::vector<Row> rows = {
      {"unsupported once a candidate exists",
       "xml",
       {{"config.json", "{}"}},
       R"(Unsupported Config Type "xml")"},
      {"capitals are unsupported",
       "YAML",
       {{"config", "a: 1"}},
       R"(Unsupported Config Type "YAML")"},
      {"not found comes first",
       "xml",
       {{"config.xml", "{}"}},
       R"(Config File "config" Not Found in "[DIR]")"},
      {"the format decides the parser, not the file",
       "yaml",
       {{"config.json", "I18N: {SRC: a}\n"}, {"config.yaml", "x: 1\n"}},
       "loaded"},
      {"json text parsed as yaml",
       "json",
       {{"config.yaml", "i18n:\n  src: a\n"}},
       "While parsing config: line 1, column 1: syntax error while parsing "
       "value - invalid "
       "literal; last read: 'i'"},
      {"a parser's failure",
       "toml",
       {{"config.toml", "a =\n"}},
       "While parsing config: line 1, column 4: Error while parsing key-value "
       "pair: expected "
       "value, saw '\\n'"},
      {"bytes of the input in a message are made valid UTF-8",
       "json",
       {{"config.json", "{\"a\": \"\xff\"}"}},
       "While parsing config: line 1, column 8: syntax error while parsing "
       "value - invalid string: ill-formed UTF-8 byte; last read: "
       "'\"\xEF\xBF\xBD'"},
      {"control characters in a message are escaped",
       "yaml",
       {{"config.yaml", "\"\\x01\": 1\n\"\\x01\": 2\n"}},
       "While parsing config: line 2, column 1: mapping key \"\\x01\" "
       "already defined"},
      {"an empty json file",
       "json",
       {{"config.json", ""}},
       "While parsing config: line 1, column 1: syntax error while parsing "
       "value - unexpected "
       "end of input; expected '[', '{', or a literal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    for (const auto& [name, content] : row.files) {
      dir.Write(name, content);
    }
    Reader r;
    r.SetFormat(row.format);
    r.AddSearchDir(dir.path());
    auto read = r.ReadFile();
    // Success is reduced to the word `loaded`, so one string comparison covers both outcomes; the
    // tree itself is not compared here.
    std::string got = read.ok() ? "loaded" : read.error().Text();
    // The directory as the message quotes it, backslashes doubled.
    std::string quoted_dir;
    for (char ch : dir.path()) {
      quoted_dir += ch == '\\' ? "\\\\" : std::string(1, ch);
    }
    // The temporary path is not known when the rows are written, so they say DIR. Messages without
    // a path pass through unchanged.
    if (size_t at = got.find(quoted_dir); at != std::string::npos) {
      got.replace(at, quoted_dir.size(), "DIR");
    }
    EXPECT_EQ(got, row.want);
  }
}

TEST(ReaderTest, ReadFileLowerCasesKeysAndReplacesTheTree) {
  TempDir dir;
  dir.Write("config.yaml", "I18N:\n  SRC: a\n  Dst: b\n");
  Reader r;
  r.SetFormat("yaml");
  r.AddSearchDir(dir.path());
  ASSERT_TRUE(r.ReadFile().ok());
  EXPECT_EQ(r.tree(), tree(R"({"i18n": {"src": "a", "dst": "b"}})"));

  // Writes other keys to the same file. The second read must leave no trace of `i18n`: a read
  // replaces the tree and does not merge into it.
  dir.Write("config.yaml", "other: 1\n");
  ASSERT_TRUE(r.ReadFile().ok());
  EXPECT_EQ(r.tree(), tree(R"({"other": 1})"));
}

TEST(ReaderTest, ReadFileReportsAnUnreadableFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no mode bits that make a file unreadable";
#else
  TempDir dir;
  dir.Write("config.yaml", "a: 1\n");
  ::chmod((dir.path() + "/config.yaml").c_str(), 0);
  // Mode bits do not stop root, so the read goes through RunUnprivileged. The outcome comes back
  // as a string, and `<read>` marks success so that it cannot be taken for the expected error.
  const std::string text = testsupport::RunUnprivileged(dir.path(), [&] {
    Reader r;
    r.SetFormat("yaml");
    r.AddSearchDir(dir.path());
    auto read = r.ReadFile();
    return read.ok() ? std::string("<read>") : read.error().Text();
  });
  // Here the path stands unquoted, unlike the directories in the not-found message.
  EXPECT_EQ(text, "open " + dir.path() + "/config.yaml: Permission denied");
#endif
}

TEST(ReaderTest, ReadFileRefusesMoreThanTheLimit) {
  TempDir dir;
  // A dotenv comment line fills the file to any size and parses to nothing.
  const auto filled = [](size_t size) {
    // One `#`, size - 2 filler characters and one newline make exactly `size` bytes. The size must
    // be at least 2, or the unsigned subtraction wraps around.
    return "#" + std::string(size - 2, 'x') + "\n";
  };
  const std::string path = dir / "config.env";
  const std::string refused =
      "read " + path + ": more than 1 MiB, the limit for a configuration file";
  // The rows share one path, so their order matters: the link row first removes the file left by
  // the row before it, since symlink fails when the name exists.
  struct Row {
    const char* name;
    // Runs inside the loop and not while the table is built, or the last row's file would replace
    // the others. An ASSERT in such a function leaves only that function.
    std::function<void()> make;
    std::string want;  // empty: loads
  } rows[] = {
      {"exactly the limit",
       [&] { dir.Write("config.env", filled(kMaxFileBytes)); }, ""},
      {"one byte more",
       [&] { dir.Write("config.env", filled(kMaxFileBytes + 1)); }, refused},
#ifndef _WIN32  // an endless device, and a link made to it
      {"a link to an endless device",
       [&] {
         std::remove(path.c_str());
         ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
       },
       refused},
#endif
  };
  // Ties the constant to the `1 MiB` spelled out in the message, so that one cannot change without
  // the other.
  EXPECT_EQ(kMaxFileBytes, size_t{1} << 20);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.make();
    Reader r;
    r.SetFormat("env");
    r.AddSearchDir(dir.path());
    // For the endless device this returns only if reading stops at the limit; reading to the end
    // of the file would never finish.
    auto read = r.ReadFile();
    EXPECT_EQ(read.ok() ? "" : read.error().Text(), row.want);
  }
}

// --- Key resolution ---

std::string resolved(const std::string& json, EnvOverrides env) {
  // Without a record, ResolveTree filters nothing, so the text shows each key path that has a
  // value. Keys print in order, which lets one string stand for the tree.
  return PlainText(Value::MakeTable(ResolveTree(tree(json), env)));
}

TEST(ReaderTest, KeyResolutionWithEnvironment) {
  const std::string nested = R"({"i18n": {"src": "a", "dst": "b"}})";
  using Env = std::map<std::string, std::optional<std::string>>;
  struct Row {
    const char* name;
    std::string json;
    Env env;
    std::string want;
    const char* want_windows = nullptr;  // where Windows differs
  };
  // Key paths come from the file's leaves, so `I18N.SRC` has no effect when the file lacks that
  // key, yet it can replace a null, which is a leaf too. A path's own variable is tried before its
  // parents: with I18N=1 and I18N.DST=y, `i18n.dst` becomes `y` while `i18n.src` is hidden. When
  // `i18n.src` exists both flat and nested, both leaves have the same path, and lookup prefers the
  // longer literal key, so both give `flat`.
  const std::vector<Row> rows = {
      {"file only", nested, {}, "map[i18n:map[dst:b src:a]]"},
      {"whole path overrides",
       nested,
       {{"I18N.SRC", "x"}},
       "map[i18n:map[dst:b src:x]]"},
      {"empty variable is ignored",
       nested,
       {{"I18N.SRC", ""}},
       "map[i18n:map[dst:b src:a]]"},
      // Windows matches names without regard to case.
      {"lower-case names are other variables",
       nested,
       {{"i18n.src", "x"}},
       "map[i18n:map[dst:b src:a]]",
       "map[i18n:map[dst:b src:x]]"},
      {"a set parent hides both", nested, {{"I18N", "1"}}, "map[]"},
      {"the whole path wins over a parent",
       nested,
       {{"I18N", "1"}, {"I18N.DST", "y"}},
       "map[i18n:map[dst:y]]"},
      {"an empty parent hides nothing",
       nested,
       {{"I18N", ""}},
       "map[i18n:map[dst:b src:a]]"},
      {"no variable for a key the file lacks",
       R"({"i18n": {"dst": "b"}})",
       {{"I18N.SRC", "x"}},
       "map[i18n:map[dst:b]]"},
      {"a variable replaces a null",
       R"({"i18n": {"src": null}})",
       {{"I18N.SRC", "x"}},
       "map[i18n:map[src:x]]"},
      {"a null is left out",
       R"({"i18n": {"src": null, "dst": "b"}})",
       {},
       "map[i18n:map[dst:b]]"},
      {"an empty table adds no key", R"({"i18n": {}, "a": 1})", {}, "map[a:1]"},
      {"a flat key serves as a path",
       R"({"i18n.src": "a"})",
       {},
       "map[i18n:map[src:a]]"},
      {"a flat key is overridden too",
       R"({"i18n.src": "a"})",
       {{"I18N.SRC", "x"}},
       "map[i18n:map[src:x]]"},
      {"the longest literal key wins",
       R"({"i18n.src": "flat", "i18n": {"src": "nested"}})",
       {},
       "map[i18n:map[src:flat]]"},
      {"lists are leaves",
       R"({"i18n": {"src": ["a", {"K": 1}]}})",
       {},
       "map[i18n:map[src:[a map[k:1]]]]"},
      {"deeper keys", R"({"a": {"b": {"c": 1}}})", {{"A", "1"}}, "map[]"},
      {"a middle parent hides",
       R"({"a": {"b": {"c": 1}}, "d": 2})",
       {{"A.B", "1"}},
       "map[d:2]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts with these names unset, so that values inherited from the test's surroundings do not
    // decide a row; the row's own entries then replace them.
    Env env = {{"I18N", std::nullopt},
               {"I18N.SRC", std::nullopt},
               {"I18N.DST", std::nullopt},
               {"A", std::nullopt},
               {"A.B", std::nullopt}};
    for (const auto& [k, v] : row.env) {
      env[k] = v;
    }
    ScopedEnv scoped(env);
    EXPECT_EQ(resolved(row.json, EnvOverrides::kOn),
              kWindows && row.want_windows ? row.want_windows : row.want);
  }
}

TEST(ReaderTest, KeyResolutionIgnoresTheEnvironmentUnlessSwitchedOn) {
  // With overrides on, these variables would turn the value into `x`; with kOff, resolve goes
  // straight to the tree.
  ScopedEnv env({{"I18N.SRC", "x"}, {"I18N", "1"}});
  EXPECT_EQ(resolved(R"({"i18n": {"src": "a"}})", EnvOverrides::kOff),
            "map[i18n:map[src:a]]");
}

// --- Decoding ---

struct Record {
  struct {
    std::string Src;
    std::string Dst;
  } I18n;
};

// A null text pointer marks a record field with fields of its own, which is how PathFilter tells
// the two kinds apart. The pointers lead into `r`, so it must outlive the returned list and stay
// where it is.
std::vector<Field> fieldsOf(Record& r) {
  return {
      {"I18n", nullptr, {{"Src", &r.I18n.Src, {}}, {"Dst", &r.I18n.Dst, {}}}}};
}

TEST(ReaderTest, DecodingConvertsScalarsToText) {
  struct Row {
    const char* name;
    std::string value;  // JSON for i18n.src
    std::string want;
  };
  // Floats are written with the shortest digits that identify them and without an exponent. The
  // largest double has 17 significant digits and a decimal exponent of 308, so 309 digits in all,
  // and 292 zeros follow.
  const std::vector<Row> rows = {
      {"text", R"("C:\\i18n")", "C:\\i18n"},
      {"true", "true", "1"},
      {"false", "false", "0"},
      {"integer", "12", "12"},
      {"negative", "-3", "-3"},
      {"fraction", "1.50", "1.5"},
      {"whole float", "2.0", "2"},
      {"large float", "1e21", "1000000000000000000000"},
      {"small float", "1e-7", "0.0000001"},
      {"shortest digits", "0.1", "0.1"},
      {"many digits", "123456.789e3", "123456789"},
      {"largest double", "1.7976931348623157e308",
       "17976931348623157" + std::string(292, '0')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Record rec;
    // The value is spliced in as JSON source, which is why text rows bring their own quotes and
    // doubled backslashes.
    auto r = DecodeTree(tree(R"({"i18n": {"src": )" + row.value + "}}"),
                        EnvOverrides::kOff, fieldsOf(rec));
    ASSERT_TRUE(r.ok()) << r.error().Text();
    EXPECT_EQ(rec.I18n.Src, row.want);
  }
}

TEST(ReaderTest, FormatFloatHasNoExponentInAnyRange) {
  struct Row {
    double d;
    std::string want;
  };
  // 5e-324, the smallest positive double, has its 5 at decimal place 324, hence 323 zeros after
  // the point. Negative zero keeps its sign, and infinities carry one either way.
  const std::vector<Row> rows = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.5, "1.5"},
      {-2.25, "-2.25"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {123.456, "123.456"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
      {std::nan(""), "NaN"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.want);
    EXPECT_EQ(FormatFloat(row.d), row.want);
  }
}

// PlainText does use exponents, with a sign and at least two digits, where FormatFloat writes the
// number out: 1e-5 gives `1e-05`, but 0.0001 stays plain. A null inside a list is shown as
// `<nil>`.
TEST(ReaderTest, PlainTextOfValues) {
  EXPECT_EQ(PlainText(Value()), "<nil>");
  EXPECT_EQ(PlainText(Value::Float(1e6)), "1e+06");
  EXPECT_EQ(PlainText(Value::Float(123456.5)), "123456.5");
  EXPECT_EQ(PlainText(Value::Float(1e-5)), "1e-05");
  EXPECT_EQ(PlainText(Value::Float(0.0001)), "0.0001");
  EXPECT_EQ(PlainText(Value::Float(-1.25e100)), "-1.25e+100");
  EXPECT_EQ(PlainText(Value::MakeList({Value::String("a"), Value::Int(1),
                                       Value::Bool(true), Value::MakeList(),
                                       Value()})),
            "[a 1 true [] <nil>]");
  // The entries are given as k, a and printed as a, k: keys come out in order.
  EXPECT_EQ(PlainText(Value::MakeTable(
                {{"k", Value::String("v")},
                 {"a", Value::MakeList({Value::Float(1.5)})}})),
            "map[a:[1.5] k:v]");
}

TEST(ReaderTest, DecodingCollectsEveryFailure) {
  struct Row {
    const char* name;
    std::string json;
    std::string want;  // the error, or "Src=...,Dst=..." on success
  };
  // Failures are gathered, counted and sorted, so Dst precedes Src although the record lists Src
  // first. In the row with a table, `K` is lower-cased by tree() and the null is dropped by
  // resolution, which leaves `map[k:v]`. An empty `i18n` has no leaves and so never reaches
  // decoding.
  const std::vector<Row> rows = {
      {"both fields", R"({"i18n": {"src": "a", "dst": "b"}})", "Src=a,Dst=b"},
      {"keys without fields are ignored",
       R"({"i18n": {"src": "a", "x": [1]}, "y": {}})", "Src=a,Dst=keep"},
      {"no i18n keeps the fields", R"({"other": 1})", "Src=keep,Dst=keep"},
      {"an empty i18n keeps the fields", R"({"i18n": {}})",
       "Src=keep,Dst=keep"},
      {"a list", R"({"i18n": {"src": ["a", "b"], "dst": "d"}})",
       "1 error(s) decoding:\n\n* 'I18n.Src' expected type 'string', got "
       "unconvertible type "
       "'slice', value: '[a b]'"},
      {"two lists, sorted", R"({"i18n": {"src": ["a"], "dst": [1, 2.5]}})",
       "2 error(s) decoding:\n\n"
       "* 'I18n.Dst' expected type 'string', got unconvertible type 'slice', "
       "value: '[1 2.5]'\n"
       "* 'I18n.Src' expected type 'string', got unconvertible type 'slice', "
       "value: '[a]'"},
      {"a table", R"({"i18n": {"src": {"K": "v", "a": null}}})",
       "1 error(s) decoding:\n\n* 'I18n.Src' expected type 'string', got "
       "unconvertible type "
       "'map', value: 'map[k:v]'"},
      {"i18n as text", R"({"i18n": "x"})",
       "1 error(s) decoding:\n\n* 'I18n' expected a map, got 'string'"},
      {"i18n as a number", R"({"i18n": 12})",
       "1 error(s) decoding:\n\n* 'I18n' expected a map, got 'int'"},
      {"i18n as a list", R"({"i18n": [1]})",
       "1 error(s) decoding:\n\n* 'I18n' expected a map, got 'slice'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Record rec;
    // The marker tells a field that decoding left alone from one it set to empty text.
    rec.I18n.Src = rec.I18n.Dst = "keep";
    auto r = DecodeTree(tree(row.json), EnvOverrides::kOff, fieldsOf(rec));
    EXPECT_EQ(r.ok() ? "Src=" + rec.I18n.Src + ",Dst=" + rec.I18n.Dst
                     : r.error().Text(),
              row.want);
  }
}

// A dotted key splits into nested tables when resolved: many parts make a
// tree far deeper than any parser would build, which decoding and its
// message walk without recursion.
TEST(ReaderTest, DecodingAKeyPathOfManyParts) {
  // The path is far longer than kMaxVariableName, so its full name is not looked up, and the walk
  // over its parents stops at that length. Trying all 300,000 parents in full would cost quadratic
  // time.
  constexpr int kParts = 300'000;
  std::string key = "src";
  for (int i = 0; i < kParts; ++i) {
    key += ".a";
  }
  // Six characters per level, the `1` and one bracket per level make a value of 2,100,001
  // characters.
  std::string want_value;
  for (int i = 0; i < kParts; ++i) {
    want_value += "map[a:";
  }
  want_value += "1" + std::string(kParts, ']');
  // Either variable would change the outcome: a set parent hides the only leaf, and decoding would
  // then report no error.
  const ScopedEnv env({{"I18N", std::nullopt}, {"I18N.SRC", std::nullopt}});
  Record rec;
  auto r = DecodeTree(tree(R"({"i18n": {")" + key + R"(": 1}})"),
                      EnvOverrides::kOn, fieldsOf(rec));
  EXPECT_EQ(r.ok() ? "" : r.error().Text(),
            "1 error(s) decoding:\n\n* 'I18n.Src' expected type 'string', got "
            "unconvertible type 'map', value: '" +
                want_value + "'");
}

// Keys match field names exactly first, then without regard to case.
TEST(ReaderTest, DecodingPrefersTheExactFieldName) {
  // Built by hand because tree() lower-cases keys, which would make `Src` and `src` the same key.
  Table t;
  t["I18n"] = Value::MakeTable(
      {{"Src", Value::String("exact")}, {"src", Value::String("fold")}});
  Record rec;
  ASSERT_TRUE(DecodeTree(t, EnvOverrides::kOff, fieldsOf(rec)).ok());
  EXPECT_EQ(rec.I18n.Src, "exact");

  Record folded;
  // Lower-casing leaves `i18n` and `src`, which match the field names only when case is ignored.
  ASSERT_TRUE(DecodeTree(tree(R"({"I18N": {"SRC": "a"}})"), EnvOverrides::kOff,
                         fieldsOf(folded))
                  .ok());
  EXPECT_EQ(folded.I18n.Src, "a");
}

TEST(ReaderTest, DecodeUsesTheEnvironmentWhenSwitchedOn) {
  ScopedEnv env({{"I18N.SRC", "from-env"},
                 {"I18N", std::nullopt},
                 {"I18N.DST", std::nullopt}});
  TempDir dir;
  dir.Write("config.yaml", "i18n:\n  src: a\n  dst: b\n");
  Reader r;
  r.SetFormat("yaml");
  r.AddSearchDir(dir.path());
  ASSERT_TRUE(r.ReadFile().ok());

  // The variable is already set here but has no effect, as overrides are off until they are
  // enabled.
  Record plain;
  ASSERT_TRUE(r.Decode(fieldsOf(plain)).ok());
  EXPECT_EQ(plain.I18n.Src, "a");

  // No second ReadFile is needed: the stored tree keeps the file's values, and the environment is
  // consulted when Decode runs. `dst` has neither a variable nor a set parent, so it still comes
  // from the file.
  r.EnableEnvOverrides();
  Record overridden;
  ASSERT_TRUE(r.Decode(fieldsOf(overridden)).ok());
  EXPECT_EQ(overridden.I18n.Src, "from-env");
  EXPECT_EQ(overridden.I18n.Dst, "b");
}

}  // namespace
}  // namespace reader
