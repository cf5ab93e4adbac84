#include "fs/fs.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>      // remove
#include <cstring>     // strerror
#include <filesystem>  // test trees
#include <functional>
#include <string>
#include <utility>  // pair
#include <vector>

#include "testing/base_dir.hpp"
#include "testing/system_text.hpp"
#include "testing/temp_dir.hpp"

#ifndef _WIN32
#  include <sys/mount.h>  // mount, umount2
#  include <sys/stat.h>   // chmod
#  include <unistd.h>     // geteuid

#  include "testing/unprivileged.hpp"
#endif

namespace {

namespace stdfs = std::filesystem;

using testsupport::Native;
using testsupport::TempDir;
using testsupport::WithSystemTexts;
using testsupport::WriteFile;

void writeFile(const std::string& path, const std::string& data) {
  WriteFile(path, data);
}

std::string readFile(const std::string& path) {
  auto r = fs::ReadFile(path);
  return r ? *r : "<" + r.error().Text() + ">";
}

template <typename T>
std::string textOf(const base::Result<T>& r) {
  return r ? "" : r.error().Text();
}

// The POSIX rules, on every system (path_test.cpp has Windows's).
constexpr fs::PathStyle kPosix = fs::PathStyle::kPosix;

TEST(PathTest, CleanAndJoin) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"", "."},
      {".", "."},
      {"/", "/"},
      {"//", "/"},
      {"a/b", "a/b"},
      {"a//b///c/", "a/b/c"},
      {"./a/./b/.", "a/b"},
      {"a/../b", "b"},
      {"a/..", "."},
      {"../a", "../a"},
      {"../../a/..", "../.."},
      {"a/../../b", "../b"},
      {"/..", "/"},
      {"/../a/../..", "/"},
      {"a\\b/../c", "c"},  // '\' is an ordinary character
      {"a\\b", "a\\b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fs::Clean(c.in, kPosix), c.want);
  }

  struct JoinCase {
    const char* a;
    const char* b;
    const char* want;
  } joins[] = {
      {"", "", ""},       {"a", "", "a"},         {"", "b", "b"},
      {"a/", "b", "a/b"}, {"a", "/b", "a/b"},     {"/", "b", "/b"},
      {".", "b", "b"},    {"a/b", "../c", "a/c"}, {"./src//", "x", "src/x"},
  };
  for (const JoinCase& c : joins) {
    SCOPED_TRACE(std::string(c.a) + " + " + c.b);
    EXPECT_EQ(fs::Join(c.a, c.b, kPosix), c.want);
  }
}

TEST(PathTest, JoinCleanAgreesWithJoin) {
  const char* bases[] = {".", "/", "a", "/a/b", "..", "../x"};
  const char* rels[] = {"", "n", "n/m", "...", "x y/z"};
  for (const char* base : bases) {
    for (const char* rel : rels) {
      SCOPED_TRACE(std::string(base) + " + " + rel);
      EXPECT_EQ(fs::JoinClean(base, rel, kPosix),
                *rel ? fs::Join(base, rel, kPosix) : std::string(base));
    }
  }
}

TEST(PathTest, ParentOf) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {{"n", "."},
               {"/n", "/"},
               {"a/b", "a"},
               {"/a/b/c", "/a/b"},
               {"../n", ".."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(fs::ParentOf(c.in, kPosix), c.want);
  }
}

TEST(MkdirAllTest, CreatesParentsAndReportsWhatStandsInTheWay) {
  TempDir t;
  writeFile(t / "file", "x");
  stdfs::create_directory(t / "dir");
#ifndef _WIN32  // links cannot be made from the Windows side
  stdfs::create_directory_symlink("dir", t / "link");
  stdfs::create_directory_symlink("missing/nowhere", t / "nowhere");
#endif

  struct Case {
    std::string name;
    std::string path;
    std::string want;  // failure text, "" for success
  } cases[] = {
      {"new nested", t / "n1/n2/n3", ""},
      {"trailing and doubled separators", t / "m1//m2/", ""},
      {"existing", t / "dir", ""},
#ifndef _WIN32
      {"through a link to a directory", t / "link/sub", ""},
      {"the link itself", t / "link", ""},
      {"a link whose target does not exist", t / "nowhere/sub",
       "mkdir " + t / "nowhere" + ": the link's target does not exist"},
#endif
      {"dot-dot over a missing element", t / "gone/../dd", ""},
      {"a file in the way", t / "file", "mkdir " + t / "file" + ": {not-dir}"},
      {"a file as parent", t / "file/sub/x",
       "mkdir " + t / "file" + ": {not-dir}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textOf(fs::MkdirAll(c.path, 0755)), WithSystemTexts(c.want));
    if (c.want.empty()) {
      EXPECT_TRUE(stdfs::is_directory(c.path));
    }
  }
  EXPECT_EQ(readFile(t / "file"), "x");
  EXPECT_FALSE(stdfs::exists(t / "missing"));
}

// Below the deepest directory that exists, nothing goes by path: when the
// directory a name is made in is gone, the making fails with its own error
// instead of being retried along whatever the path now leads to.
TEST(MakeDirAtTest, FailsWithItsOwnErrorWhereItsParentIsGone) {
#ifdef _WIN32
  GTEST_SKIP() << "a directory open here is removed only once it is closed";
#else
  TempDir t;
  stdfs::create_directory(t / "gone");
  stdfs::create_directory(t / "elsewhere");
  auto base = testsupport::OpenBase(t / "gone");
  ASSERT_TRUE(base);
  stdfs::remove(t / "gone");
  stdfs::create_directory_symlink("elsewhere", t / "gone");
  const std::string path = t / "gone/x";
  auto made = fs::MakeDirAt(fs::At(*base, "x", path), 0755);
  ASSERT_FALSE(made);
  EXPECT_EQ(made.error().Text(),
            WithSystemTexts("mkdir " + path + ": {missing}"));
  EXPECT_TRUE(stdfs::is_empty(t / "elsewhere"));
#endif
}

// Whether a directory lies in a tree, as the file system's links to parents
// tell it.
TEST(TreeTest, TellsWhatLiesInIt) {
  TempDir t;
  stdfs::create_directories(t / "top/in/deep");
  stdfs::create_directory(t / "beside");
#ifndef _WIN32
  stdfs::create_directory_symlink("top/in", t / "lnk");
#endif
  auto tree = fs::Tree::Open(t / "top");
  ASSERT_TRUE(tree) << tree.error().Text();
  struct Case {
    const char* dir;
    fs::Within want;
  } cases[] = {
      {"top", fs::Within::kYes},   {"top/in/deep", fs::Within::kYes},
      {"beside", fs::Within::kNo}, {".", fs::Within::kNo},
#ifndef _WIN32
      {"lnk", fs::Within::kYes},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    auto d = testsupport::OpenBase(t / c.dir);
    ASSERT_TRUE(d);
    auto within = tree->Holds(*d, t / c.dir);
    ASSERT_TRUE(within) << within.error().Text();
    // Win32 keeps no ".." links a handle can follow.
    EXPECT_EQ(*within, fs::kNativeStyle == fs::PathStyle::kWindows
                           ? fs::Within::kUnknown
                           : c.want);
  }
}

// Where a mount joins two trees, the links to parents cannot tell: a
// directory of the tree mounted elsewhere, or anything beside the tree once
// something is mounted in it, may be one of its directories.
TEST(TreeTest, AMountKeepsItsLinksFromTelling) {
#ifdef _WIN32
  GTEST_SKIP() << "Win32 keeps no links to parents a handle can follow";
#else
  if (::geteuid() != 0) {
    GTEST_SKIP() << "mounting needs root";
  }
  TempDir t;
  for (const char* d : {"top/in/deep", "top/in/mnt", "beside/m"}) {
    stdfs::create_directories(t / d);
  }
  auto before = fs::Tree::Open(t / "top");
  ASSERT_TRUE(before);
  // Undone on every way out, before the directory is removed.
  struct Mounts {
    std::vector<std::string> points;
    ~Mounts() {
      for (auto at = points.rbegin(); at != points.rend(); ++at) {
        ::umount2(at->c_str(), MNT_DETACH);
      }
    }
  } mounts;
  for (const auto& [what, where] :
       {std::pair{"top/in", "beside/m"}, std::pair{"beside", "top/in/mnt"}}) {
    ASSERT_EQ(::mount((t / what).c_str(), (t / where).c_str(), nullptr, MS_BIND,
                      nullptr),
              0)
        << std::strerror(errno);
    mounts.points.push_back(t / where);
  }
  auto after = fs::Tree::Open(t / "top");
  ASSERT_TRUE(after);
  struct Case {
    const fs::Tree* tree;
    const char* dir;
    fs::Within want;
  } cases[] = {
      // top/in under another name, in a tree the ".." links show apart.
      {&*before, "beside/m/deep", fs::Within::kMountOnTheWay},
      {&*before, "beside", fs::Within::kNo},
      {&*after, "beside", fs::Within::kMountOnTheWay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    auto d = testsupport::OpenBase(t / c.dir);
    ASSERT_TRUE(d);
    auto within = c.tree->Holds(*d, t / c.dir);
    ASSERT_TRUE(within) << within.error().Text();
    EXPECT_EQ(*within, c.want);
  }
#endif
}

TEST(MkdirAllTest, ReportsTheDirectoryWhoseCreationFailed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps no read-only state that stops creating "
                  "entries in a directory";
#else
  TempDir t;
  stdfs::create_directory(t / "ro");
  ::chmod((t / "ro").c_str(), 0555);
  EXPECT_EQ(
      testsupport::RunUnprivileged(
          t.path(), [&] { return textOf(fs::MkdirAll(t / "ro/a/b", 0755)); }),
      "mkdir " + t / "ro/a" + ": Permission denied");
#endif
}

// One walk, as the visitor saw it.
struct Seen {
  std::string path;
  std::string rel;
  std::string what;  // "dir", "file", "link" or the failure text
};

std::vector<Seen> walkAll(
    const std::string& root,
    const std::function<base::Result<void>(const fs::WalkEntry&)>& also =
        nullptr,
    std::string* result = nullptr) {
  std::vector<Seen> seen;
  auto r = fs::Walk(root, [&](const fs::WalkEntry& e) -> base::Result<void> {
    std::string what;
    if (e.err != nullptr) {
      what = e.err->Text();
    } else if (e.info->is_dir) {
      what = "dir";
    } else {
      what = e.info->is_link ? "link" : "file";
    }
    seen.push_back({e.path, std::string(e.rel), what});
    if (also) {
      return also(e);
    }
    if (e.err != nullptr) {
      return *e.err;
    }
    return {};
  });
  if (result != nullptr) {
    *result = textOf(r);
  }
  return seen;
}

TEST(WalkTest, VisitsDepthFirstInByteOrder) {
  TempDir t;
  const std::string root = t / "src";
  for (const char* d : {"src", "src/a", "src/a/empty", "src/Z", "src/_"}) {
    stdfs::create_directory(t / d);
  }
  for (const char* f :
       {"src/a/x", "src/Z/y", "src/b", "src/\xc3\xa9", "src/~"}) {
    writeFile(t / f, "1");
  }
#ifndef _WIN32
  // Windows names differ only in case from none other, and links cannot be
  // made from its side.
  writeFile(t / "src/B", "1");
  stdfs::create_symlink("a", t / "src/lnk");
#endif

  // Paths and `rel` in the system's separator.
  const std::vector<Seen> want = {
      {root, "", "dir"},
#ifndef _WIN32
      {root + "/B", "B", "file"},
#endif
      {root + Native("/Z"), "Z", "dir"},
      {root + Native("/Z/y"), Native("Z/y"), "file"},
      {root + Native("/_"), "_", "dir"},
      {root + Native("/a"), "a", "dir"},
      {root + Native("/a/empty"), Native("a/empty"), "dir"},
      {root + Native("/a/x"), Native("a/x"), "file"},
      {root + Native("/b"), "b", "file"},
#ifndef _WIN32
      {root + "/lnk", "lnk", "link"},
#endif
      {root + Native("/~"), "~", "file"},
      {root + Native("/\xc3\xa9"), "\xc3\xa9", "file"},
  };
  const std::vector<Seen> got = walkAll(root);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].path);
    EXPECT_EQ(got[i].path, want[i].path);
    EXPECT_EQ(got[i].rel, want[i].rel);
    EXPECT_EQ(got[i].what, want[i].what);
  }
}

TEST(WalkTest, RootAsGivenChildrenCleaned) {
  TempDir t;
  stdfs::create_directory(t / "src");
  writeFile(t / "src/f", "1");
  for (const std::string& root :
       {t / "src/", t / "./src//", t / "src/../src/."}) {
    SCOPED_TRACE(root);
    const std::vector<Seen> got = walkAll(root);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].path, root);
    EXPECT_EQ(got[1].path, t / "src/f");
    EXPECT_EQ(got[1].rel, "f");
  }
}

TEST(WalkTest, ListsADirectoryBeforeItIsVisited) {
  TempDir t;
  stdfs::create_directory(t / "src");
  stdfs::create_directory(t / "src/d");
  // What the visitor adds to a directory at its visit is not walked.
  walkAll(t / "src", [](const fs::WalkEntry& e) -> base::Result<void> {
    if (e.info != nullptr && e.info->is_dir) {
      auto made = fs::MkdirAll(e.path + "/new", 0755);
      return made ? base::Result<void>() : made.error();
    }
    return {};
  });
  EXPECT_TRUE(stdfs::is_directory(t / "src/d/new"));
  EXPECT_FALSE(stdfs::exists(t / "src/d/new/new"));
  EXPECT_FALSE(stdfs::exists(t / "src/new/new"));
}

TEST(WalkTest, Failures) {
  TempDir t;
  stdfs::create_directory(t / "src");
  for (const char* f : {"src/a", "src/b", "src/c"}) {
    writeFile(t / f, "1");
  }

  // A missing root: one call, with the examination's failure.
  std::string result;
  std::vector<Seen> got = walkAll(t / "nope", nullptr, &result);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, t / "nope");
  EXPECT_EQ(result, WithSystemTexts("{lstat} " + t / "nope" + ": {missing}"));

  // An entry that vanishes between the listing and its examination.
  got = walkAll(
      t / "src",
      [&](const fs::WalkEntry& e) -> base::Result<void> {
        if (e.rel.empty()) {
          stdfs::remove(t / "src/b");
        }
        if (e.err != nullptr) {
          return *e.err;
        }
        return {};
      },
      &result);
#ifdef _WIN32
  // A regular file's status comes with the listing: the walk does not look
  // again, and what vanished fails only when it is opened.
  EXPECT_EQ(result, "");
  EXPECT_EQ(got.size(), 4u);
#else
  EXPECT_EQ(result, WithSystemTexts("{lstat} " + t / "src/b" + ": {missing}"));
  EXPECT_EQ(got.size(), 3u);  // root, a, b: nothing after the first error
#endif

  // The visitor's error ends the walk and is its result.
  got = walkAll(
      t / "src",
      [](const fs::WalkEntry& e) -> base::Result<void> {
        if (e.rel == "a") {
          return base::Error::Msg("stop");
        }
        return {};
      },
      &result);
  EXPECT_EQ(result, "stop");
  EXPECT_EQ(got.size(), 2u);
}

TEST(WalkTest, UnreadableDirectory) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no mode bits that close a directory";
#else
  TempDir t;
  stdfs::create_directories(t / "src/locked");
  writeFile(t / "src/locked/f", "1");
  ::chmod((t / "src/locked").c_str(), 0);
  // The walk's result, the number of entries seen and what the second was.
  const std::string got = testsupport::RunUnprivileged(t.path(), [&] {
    std::string result;
    const std::vector<Seen> seen = walkAll(t / "src", nullptr, &result);
    return result + "\n" + std::to_string(seen.size()) + "\n" +
           (seen.size() > 1 ? seen[1].what : "-");
  });
  const std::string result = "open " + t / "src/locked" + ": Permission denied";
  EXPECT_EQ(got, result + "\n2\n" + result);
#endif
}

TEST(NamesTest, StatusesStayWithTheirNamesWhenSorted) {
  fs::FileInfo a;
  a.ino = 1;
  fs::FileInfo c;
  c.ino = 3;
  fs::Names names;
  names.Add("b");
  names.Add("c", c);
  names.Add("a", a);
  names.Add("B");
  names.Sort();
  ASSERT_EQ(names.size(), 4u);
  const char* want_names[] = {"B", "a", "b", "c"};
  const uint64_t want_ino[] = {0, 1, 0, 3};  // 0: no status
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(names[i], want_names[i]);
    const fs::FileInfo* info = names.Info(i);
    EXPECT_EQ(info != nullptr ? info->ino : 0, want_ino[i]);
  }
}

// Deeper than the walk keeps handles open: directories get closed and
// reopened, and every entry must still be reachable through its `at`.
TEST(WalkTest, DeepTreeReachesEveryEntry) {
  TempDir t;
  std::string dir = t / "src";
  std::vector<std::string> want_files;
  for (int depth = 0; depth < 80; ++depth) {
    stdfs::create_directory(dir);
    writeFile(dir + "/a" + std::to_string(depth), std::to_string(depth));
    writeFile(dir + "/z" + std::to_string(depth), std::to_string(depth));
    dir += "/m";
  }
  int files = 0;
  std::string result;
  walkAll(
      t / "src",
      [&](const fs::WalkEntry& e) -> base::Result<void> {
        if (e.err != nullptr) {
          return *e.err;
        }
        if (e.info->is_dir) {
          return {};
        }
        auto f = fs::OpenSource(e.at);
        if (!f) {
          return f.error();
        }
        auto info = fs::Fstat(*f, e.path);
        if (!info) {
          return info.error();
        }
        if (!info->is_regular) {
          return base::Error::Msg("not a file: " + e.path);
        }
        ++files;
        return {};
      },
      &result);
  EXPECT_EQ(result, "");
  EXPECT_EQ(files, 160);
}

// Copies `src` to a new file `dst` with the calls copyFile makes.
std::string copyOne(const std::string& src, const std::string& dst) {
  auto in = fs::OpenSource(fs::At(src));
  if (!in) {
    return in.error().Text();
  }
  auto out = fs::OpenDest(fs::At(dst));
  if (!out) {
    return out.error().Text();
  }
  return textOf(fs::CopyData(*in, src, *out, dst));
}

TEST(CopyDataTest, CopiesEveryByte) {
  TempDir t;
  for (size_t size :
       {size_t{0}, size_t{1}, size_t{32768}, size_t{32769}, size_t{3} << 20}) {
    SCOPED_TRACE(size);
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) {
      data[i] = static_cast<char>(i * 131 + i / 7);
    }
    writeFile(t / "in", data);
    std::remove((t / "out").c_str());
    EXPECT_EQ(copyOne(t / "in", t / "out"), "");
    EXPECT_EQ(readFile(t / "out"), data);
  }
#ifndef _WIN32
  // A file whose size the kernel reports as 0 still has its bytes copied.
  EXPECT_EQ(copyOne("/proc/self/mounts", t / "mounts"), "");
  EXPECT_NE(readFile(t / "mounts"), "");
#endif
}

// The size the source had at its examination may be stale by the time it is
// copied; whatever it says, every byte there is gets copied.
TEST(CopyDataTest, SizeHintNeverCutsACopyShort) {
  TempDir t;
  const std::string data(100000, 'd');
  writeFile(t / "in", data);
  for (int64_t hint : {int64_t{-1}, int64_t{0}, int64_t{50000}, int64_t{100000},
                       int64_t{200000}}) {
    SCOPED_TRACE(hint);
    const std::string in_path = t / "in";
    auto in = fs::OpenSource(fs::At(in_path));
    ASSERT_TRUE(in);
    std::remove((t / "out").c_str());
    const std::string out_path = t / "out";
    auto out = fs::OpenDest(fs::At(out_path));
    ASSERT_TRUE(out);
    auto written = fs::CopyData(*in, t / "in", *out, t / "out", hint);
    ASSERT_TRUE(written) << written.error().Text();
    EXPECT_EQ(*written, data.size());
    EXPECT_EQ(readFile(t / "out"), data);
  }
}

TEST(CopyDataTest, SaysWhetherReadingOrWritingFailed) {
  TempDir t;
  stdfs::create_directory(t / "dir");
  writeFile(t / "in", std::string(100000, 'x'));
  EXPECT_EQ(copyOne(t / "dir", t / "out"),
            WithSystemTexts("read " + t / "dir" + ": {read-dir}"));
  EXPECT_EQ(readFile(t / "out"), "");
#ifndef _WIN32  // a device that is always full
  if (stdfs::exists("/dev/full")) {
    EXPECT_EQ(copyOne(t / "in", "/dev/full"),
              "write /dev/full: No space left on device");
  }
#endif
}

// Whichever of making and opening is tried first, the outcome is the same,
// and an existing file is left for the caller to write over and cut.
TEST(OpenDestTest, LeavesAnExistingFileForTheCallerToCut) {
  for (const fs::Expect expect : {fs::Expect::kNew, fs::Expect::kExisting}) {
    SCOPED_TRACE(expect == fs::Expect::kNew ? "new expected" : "existing");
    TempDir t;
    writeFile(t / "f", "old content");
    stdfs::create_directory(t / "d");

    const std::string fresh_path = t / "new";
    auto fresh = fs::OpenDest(fs::At(fresh_path), expect);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Created());

    const std::string existing_path = t / "f";
    auto existing = fs::OpenDest(fs::At(existing_path), expect);
    ASSERT_TRUE(existing);
    EXPECT_FALSE(existing->Created());
    EXPECT_EQ(readFile(t / "f"), "old content");
    ASSERT_TRUE(fs::CutAt(*existing, 3, t / "f"));
    EXPECT_EQ(readFile(t / "f"), "old");

    const std::string dir_path = t / "d";
    auto dir = fs::OpenDest(fs::At(dir_path), expect);
    ASSERT_FALSE(dir);
    EXPECT_EQ(dir.error().Text(),
              WithSystemTexts("open " + t / "d" + ": {is-dir}"));
  }
}

// What lies behind an existing destination entry is known from the queries
// that find it: a link, and a file's other names.
TEST(OpenDestTest, TellsAFileReachedThroughALink) {
  TempDir t;
  writeFile(t / "f", "data");
  stdfs::create_hard_link(t / "f", t / "hard");
#ifndef _WIN32  // links cannot be made from the Windows side
  stdfs::create_symlink("f", t / "soft");
#endif
  struct Case {
    const char* name;
    bool through_link;
    uint64_t nlink;
  } cases[] = {
      {"f", false, 2},
      {"hard", false, 2},
#ifndef _WIN32
      {"soft", true, 2},
#endif
  };
  for (const Case& c : cases) {
    for (const fs::Expect expect : {fs::Expect::kNew, fs::Expect::kExisting}) {
      SCOPED_TRACE(std::string(c.name) +
                   (expect == fs::Expect::kNew ? "" : ", existing expected"));
      const std::string f_path = t / c.name;
      auto f = fs::OpenDest(fs::At(f_path), expect);
      ASSERT_TRUE(f) << f.error().Text();
      EXPECT_FALSE(f->Created());
      EXPECT_EQ(f->ThroughLink(), c.through_link);
      auto info = fs::Fstat(*f, t / c.name);
      ASSERT_TRUE(info);
      EXPECT_EQ(info->nlink, c.nlink);
    }
  }
  EXPECT_EQ(readFile(t / "f"), "data");
}

// A link whose target does not exist stands where a file or a directory is
// to be made: whatever were made through it would appear where it points
// (the source, in the case this guards against). Nothing is made, and the
// failure names the destination entry.
TEST(OpenDestTest, NeverMakesAnythingThroughALink) {
#ifdef _WIN32
  GTEST_SKIP() << "links cannot be made from the Windows side";
#else
  TempDir t;
  stdfs::create_directory(t / "out");
  stdfs::create_symlink("out/new", t / "to-new");
  stdfs::create_symlink(t / "out/gone/new", t / "to-missing-dir");
  stdfs::create_symlink("loop", t / "loop");
  auto base = testsupport::OpenBase(t.path());
  ASSERT_TRUE(base);
  struct Case {
    const char* name;
    bool dir;          // made as a directory (MakeDirAt), else a file
    std::string want;  // the failure
  } cases[] = {
      {"to-new", false, "open {t}/to-new: the link's target does not exist"},
      {"to-missing-dir", false,
       "open {t}/to-missing-dir: the link's target does not exist"},
      {"to-new", true, "mkdir {t}/to-new: the link's target does not exist"},
      {"loop", false, "open {t}/loop: Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    for (const fs::Expect expect : {fs::Expect::kNew, fs::Expect::kExisting}) {
      SCOPED_TRACE(std::string(c.name) + (c.dir ? " as a directory" : "") +
                   (expect == fs::Expect::kNew ? "" : ", existing expected"));
      const std::string path = t / c.name;
      const fs::At at(*base, c.name, path);
      const std::string got = c.dir ? textOf(fs::MakeDirAt(at, 0755))
                                    : textOf(fs::OpenDest(at, expect));
      EXPECT_EQ(got, t.Expand(c.want));
    }
  }
  const std::string by_path = t / "to-new";
  EXPECT_EQ(textOf(fs::OpenDest(fs::At(by_path))),
            t.Expand("open {t}/to-new: the link's target does not exist"));
  EXPECT_TRUE(stdfs::is_empty(t / "out"));
#endif
}

// A NUL byte would cut the path short for the system, which would then act on
// another entry; every operation refuses such a path as the system refuses an
// invalid name.
TEST(PathTest, NulByteIsAnInvalidArgument) {
  TempDir t;
  stdfs::create_directory(t / "s");
  writeFile(t / "s/f", "keep");
  const std::string dir = t / std::string("s\0/x", 4);     // cut short: {t}/s
  const std::string file = t / std::string("s/f\0.x", 6);  // cut short: {t}/s/f
  const std::string fresh = t / std::string("n\0/x", 4);   // cut short: {t}/n
  auto base = testsupport::OpenBase(t.path());
  ASSERT_TRUE(base);
  struct Case {
    std::string name;
    std::function<std::string()> call;
    std::string want;
  } cases[] = {
      {"Stat", [&] { return textOf(fs::Stat(dir)); }, "{stat} " + dir},
      {"Lstat", [&] { return textOf(fs::Lstat(dir)); }, "{lstat} " + dir},
      {"Lstat at", [&] { return textOf(fs::Lstat(fs::At(file))); },
       "{lstat} " + file},
      {"ReadFile", [&] { return textOf(fs::ReadFile(file)); }, "open " + file},
      {"MkdirAll", [&] { return textOf(fs::MkdirAll(fresh, 0755)); },
       "mkdir " + fresh.substr(0, fresh.size() - 2)},
      {"OpenDir", [&] { return textOf(fs::OpenDir(fs::At(dir))); },
       "open " + dir},
      {"OpenSource", [&] { return textOf(fs::OpenSource(fs::At(file))); },
       "open " + file},
      {"OpenDest", [&] { return textOf(fs::OpenDest(fs::At(file))); },
       "open " + file},
      {"Walk",
       [&] {
         std::string seen;
         return textOf(
                    fs::Walk(dir,
                             [&](const fs::WalkEntry& e) -> base::Result<void> {
                               if (e.err != nullptr) {
                                 return *e.err;
                               }
                               seen += e.path + ";";
                               return {};
                             })) +
                seen;
       },
       "{lstat} " + dir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), WithSystemTexts(c.want + ": {invalid}"));
  }
  EXPECT_FALSE(stdfs::exists(t / "n"));
  EXPECT_EQ(readFile(t / "s/f"), "keep");
}

TEST(SetModeTest, SetsBitsThroughABaseDirectory) {
  TempDir t;
  auto base = testsupport::OpenBase(t.path());
  ASSERT_TRUE(base);
  // Windows keeps the read-only state alone: a file reads as 0444 or 0666.
  struct Case {
    const char* name;
    uint32_t perm;
    uint32_t want_windows;
  } cases[] = {{"a", 0444, 0444},
               {"b", 0600, 0666},
               {"c", 0755, 0666},
               {"d", fs::NewFileMode(), 0666}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t / c.name;
    auto f = fs::OpenDest(fs::At(*base, c.name, path));
    ASSERT_TRUE(f);
    ASSERT_TRUE(fs::SetMode(*f, c.perm, path));
    f->Close();
    const uint32_t want =
        fs::kNativeStyle == fs::PathStyle::kWindows ? c.want_windows : c.perm;
    EXPECT_EQ(static_cast<uint32_t>(stdfs::status(path).permissions()), want);
  }
}

}  // namespace
