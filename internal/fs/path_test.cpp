// The path rules of both systems, checked on every system: they are plain
// functions of the text.

#include <gtest/gtest.h>

#include <string>

#include "fs/fs.hpp"

namespace {

using fs::PathStyle;
constexpr PathStyle kWin = PathStyle::kWindows;
constexpr PathStyle kPosix = PathStyle::kPosix;

TEST(WindowsPathTest, VolumeLength) {
  struct Case {
    const char* in;
    size_t want;
  } cases[] = {
      {"", 0},
      {"C:", 2},
      {"c:\\x", 2},
      {"C:x", 2},
      {"1:\\x", 0},     // no drive letter
      {R"(\\h\s)", 5},  // a share alone
      {R"(\\host\share\x)", 12},
      {"//host/share/x", 12},  // either separator
      {R"(\/host\share)", 12},
      {R"(\\host)", 0},  // no share name
      {R"(\\host\)", 0},
      {R"(\\host\\share)", 0},  // doubled separator before the share
      {R"(\\\host\share)", 0},  // three separators
      {R"(\\.\pipe\x)", 0},     // device form
      {R"(\\h\.s)", 0},
      {"\\x", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fs::VolumeLength(c.in, kWin), c.want);
    EXPECT_EQ(fs::VolumeLength(c.in, kPosix), 0u);
  }
}

TEST(WindowsPathTest, Clean) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"", "."},
      {".", "."},
      {"a/b\\c", R"(a\b\c)"},         // both separators, '\' written
      {R"(a\.\b\\\c\)", R"(a\b\c)"},  // ".", runs, trailing separator
      {"/tmp/x", R"(\tmp\x)"},
      {R"(\a\..\..\b)", R"(\b)"},    // ".." at the root goes alone
      {R"(..\..\a)", R"(..\..\a)"},  // leading ".." of a relative path stays
      {R"(a\..\..\b)", R"(..\b)"},
      {R"(a\..)", "."},
      {"C:", "C:."},  // a drive alone: its current directory
      {"C:.", "C:."},
      {R"(C:\)", R"(C:\)"},  // a root keeps its separator
      {"C:/", R"(C:\)"},
      {R"(C:\\\)", R"(C:\)"},
      {R"(c:\a\..\..)", R"(c:\)"},  // the drive letter's case stays
      {R"(C:\a\..\b\.\)", R"(C:\b)"},
      {R"(C:a\..\..)", "C:.."},  // relative to the drive's directory
      {"C:a/b/", R"(C:a\b)"},
      {R"(\\server\share)", R"(\\server\share)"},  // a share alone is a root
      {"//server/share/x/../..", R"(\\server\share\)"},
      {R"(\\server\share\)", R"(\\server\share\)"},
      {R"(\\server\share\a\\b\)", R"(\\server\share\a\b)"},
      {R"(\\server)", R"(\server)"},  // no share: an ordinary rooted path
      {R"(\\\x)", R"(\x)"},
      {"Z:/tmp//i18n/./en/../zh", R"(Z:\tmp\i18n\zh)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const std::string got = fs::Clean(c.in, kWin);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(fs::Clean(got, kWin), got) << "cleaning twice changes it";
  }
}

TEST(WindowsPathTest, Join) {
  struct Case {
    const char* a;
    const char* b;
    const char* want;
  } cases[] = {
      {"", "", ""},
      {"a", "", "a"},
      {"", "b", "b"},
      {"", R"(\b)", R"(\b)"},
      {"a", "b", R"(a\b)"},
      {"a/", "b", R"(a\b)"},
      {R"(a\)", R"(\b)",
       R"(a\b)"},  // a separator at the end drops the next part's
      {R"(\)", R"(\x)", R"(\x)"},  // never a share from two roots
      {"/", "/x", R"(\x)"},
      {"a", R"(\b)", R"(a\b)"},
      {"C:", "f", "C:f"},  // after a drive colon nothing is added
      {"C:", R"(\f)", R"(C:\f)"},
      {R"(C:\)", "f", R"(C:\f)"},
      {R"(C:\a)", "b/c", R"(C:\a\b\c)"},
      {R"(C:\a)", R"(..\..\..\b)", R"(C:\b)"},
      {"a", R"(..\..\b)", R"(..\b)"},
      {R"(\\h\s)", "x", R"(\\h\s\x)"},
      {R"(\\h\s\a)", R"(..\..)", R"(\\h\s\)"},
      {R"(Z:\src\)", R"(sub\\file.txt)", R"(Z:\src\sub\file.txt)"},
      {"./src//", "x", R"(src\x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " + " + c.b);
    EXPECT_EQ(fs::Join(c.a, c.b, kWin), c.want);
  }
}

TEST(WindowsPathTest, IsAbs) {
  struct Case {
    const char* in;
    bool win;
    bool posix;
  } cases[] = {
      {"", false, false},         {R"(C:\x)", true, false},
      {"C:/x", true, false},      {R"(C:\)", true, false},
      {"C:", false, false},       {"C:x", false, false},
      {R"(\x)", false, false},  // the current drive's root
      {"/x", false, true},        {R"(\\h\s\x)", true, false},
      {R"(\\h\s)", false, false}, {"x", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fs::IsAbs(c.in, kWin), c.win);
    EXPECT_EQ(fs::IsAbs(c.in, kPosix), c.posix);
  }
}

TEST(WindowsPathTest, ParentOf) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"n", "."},
      {R"(a\b)", "a"},
      {R"(\n)", R"(\)"},
      {R"(C:\n)", R"(C:\)"},
      {R"(C:\a\b)", R"(C:\a)"},
      {"C:n", "C:."},
      {R"(\\h\s\n)", R"(\\h\s\)"},
      {R"(\\h\s\a\n)", R"(\\h\s\a)"},
      {R"(..\n)", ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fs::ParentOf(c.in, kWin), c.want);
  }
}

TEST(WindowsPathTest, JoinCleanAgreesWithJoin) {
  const char* bases[] = {".",   R"(\)",      "a",         R"(C:\)",
                         "C:.", R"(C:\a\b)", R"(\\h\s\)", R"(\\h\s\a)",
                         "..",  R"(..\x)"};
  const char* rels[] = {"", "n", R"(n\m)", "...", R"(x y\z)"};
  for (const char* base : bases) {
    for (const char* rel : rels) {
      SCOPED_TRACE(std::string(base) + " + " + rel);
      EXPECT_EQ(fs::JoinClean(base, rel, kWin),
                *rel ? fs::Join(base, rel, kWin) : std::string(base));
    }
  }
}

// The POSIX rules leave '\' and drive letters alone whatever the system.
TEST(PosixPathTest, BackslashIsAnOrdinaryCharacter) {
  EXPECT_EQ(fs::Clean(R"(a\b/../c)", kPosix), "c");
  EXPECT_EQ(fs::Clean(R"(C:\x\..)", kPosix), R"(C:\x\..)");
  EXPECT_EQ(fs::Join("C:", "f", kPosix), "C:/f");
  EXPECT_EQ(fs::ParentOf(R"(a\b)", kPosix), ".");
  EXPECT_EQ(fs::JoinClean("/", "n", kPosix), "/n");
}

}  // namespace
