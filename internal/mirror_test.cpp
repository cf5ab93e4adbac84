#include "mirror.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>      // isalnum, toupper
#include <filesystem>  // test trees
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "fs/fs.hpp"
#include "testing/system_text.hpp"
#include "testing/temp_dir.hpp"

#ifndef _WIN32
#  include <sys/mount.h>      // mount, umount2
#  include <sys/socket.h>     // socket, bind
#  include <sys/stat.h>       // umask, mkfifo, mknod
#  include <sys/sysmacros.h>  // makedev
#  include <sys/un.h>         // sockaddr_un
#  include <unistd.h>         // geteuid, close

#  include "testing/unprivileged.hpp"
#endif

namespace {

namespace stdfs = std::filesystem;

using testsupport::Native;
using testsupport::PathOf;
using testsupport::TempDir;

std::string readAll(const std::string& path) {
  return testsupport::ReadFile(path);
}

std::string octal(stdfs::perms p) {
  std::ostringstream out;
  out << std::oct << static_cast<unsigned>(p);
  return out.str();
}

// Builds entries under `t` from lines in the form a snapshot shows them:
//   "rel/ [mode]"       a directory (default 755)
//   "rel=data [mode]"   a file (default 644)
//   "rel->target"       a symbolic link
//   "rel=>other"        a hard link to the entry `other` (relative to `t`)
// Missing parents are made on the way.
void build(const TempDir& t, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    stdfs::create_directories(
        PathOf(t / line.substr(0, line.find_first_of("=- "))).parent_path());
    if (size_t at = line.find("->"); at != std::string::npos) {
      stdfs::create_symlink(line.substr(at + 2),
                            PathOf(t / line.substr(0, at)));
      continue;
    }
    if (size_t at = line.find("=>"); at != std::string::npos) {
      stdfs::create_hard_link(PathOf(t / line.substr(at + 2)),
                              PathOf(t / line.substr(0, at)));
      continue;
    }
    std::string body = line;
    std::string mode;
    if (size_t sp = line.rfind(' '); sp != std::string::npos) {
      body = line.substr(0, sp);
      mode = line.substr(sp + 1);
    }
    std::string path;
    if (size_t eq = body.find('='); eq != std::string::npos) {
      path = t / body.substr(0, eq);
      testsupport::WriteFile(path, body.substr(eq + 1));
      mode = mode.empty() ? "644" : mode;
    } else {
      path = t / body.substr(0, body.size() - 1);
      stdfs::create_directories(PathOf(path));
      mode = mode.empty() ? "755" : mode;
    }
    stdfs::permissions(PathOf(path),
                       static_cast<stdfs::perms>(std::stoul(mode, nullptr, 8)));
  }
}

#ifdef _WIN32
// Whether `lines` hold a symbolic link, which cannot be made from the Windows
// side.
bool hasSymlink(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("->") != std::string::npos;
  });
}
#endif

// `root` itself as "./ mode", then every entry under it, sorted, in the form
// `build` takes, names joined by '/'.
std::vector<std::string> snapshot(const std::string& root) {
  if (!stdfs::is_directory(PathOf(root))) {
    return {"<no directory>"};
  }
  std::vector<std::string> lines{
      "./ " + octal(stdfs::status(PathOf(root)).permissions())};
  for (const auto& e : stdfs::recursive_directory_iterator(PathOf(root))) {
    const std::string rel =
        e.path().lexically_relative(PathOf(root)).generic_string();
    if (e.is_symlink()) {
      lines.push_back(rel + "->" + stdfs::read_symlink(e.path()).string());
    } else if (e.is_directory()) {
      lines.push_back(rel + "/ " + octal(e.status().permissions()));
    } else {
      lines.push_back(rel + "=" + readAll(testsupport::TextOf(e.path())) + " " +
                      octal(e.status().permissions()));
    }
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The lines of a snapshot as the system at hand shows them: Windows carries
// only a file's read-only state (0444, else 0666) and shows every directory
// as 0777.
std::vector<std::string> shown(const std::vector<std::string>& lines) {
#ifdef _WIN32
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const size_t sp = line.rfind(' ');
    if (line[0] == '<' || line.find("->") != std::string::npos ||
        sp == std::string::npos) {
      out.push_back(line);
      continue;
    }
    const bool dir = line[sp - 1] == '/';
    const bool writable =
        (std::stoul(line.substr(sp + 1), nullptr, 8) & 0200) != 0;
    out.push_back(line.substr(0, sp + 1) + (dir        ? "777"
                                            : writable ? "666"
                                                       : "444"));
  }
  return out;
#else
  return lines;
#endif
}

// A path or message written with '/' and "{t}", in the system's separator and
// with its texts (system_text.hpp).
std::string native(const TempDir& t, const std::string& text) {
  return testsupport::WithSystemTexts(Native(t.Expand(text)));
}

std::string textOf(const base::Result<void>& r) {
  return r ? "" : r.error().Text();
}

// Whether a read-only file can be written: by root on POSIX. Windows refuses
// it to everyone, and tavrin checks the attribute itself.
bool writesReadOnlyFiles() {
#ifdef _WIN32
  return false;
#else
  return ::geteuid() == 0;
#endif
}

class CopyDirTest : public ::testing::Test {
 protected:
  // Modes in the expectations assume this umask.
  void SetUp() override {
#ifndef _WIN32
    ::umask(022);
#endif
  }
};

// `name` as a test name: its words joined, each capitalised, everything but
// letters and digits left out.
std::string testName(const std::string& name) {
  std::string out;
  bool word_start = true;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
      word_start = true;
      continue;
    }
    out.push_back(word_start ? static_cast<char>(
                                   std::toupper(static_cast<unsigned char>(c)))
                             : c);
    word_start = false;
  }
  return out;
}

struct MirrorCase {
  std::string name;
  std::vector<std::string> tree;  // built under the temporary directory
  std::string src;
  std::string dst;
  std::string want_err;               // "" for a completed mirroring
  std::vector<std::string> want_dst;  // snapshot of {t}/dst afterwards
};

const MirrorCase kMirrorCases[] = {
    {"nested and empty directories",
     {"src/a/b/c=1", "src/a/empty/", "src/e/", "src/top=2"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "a/ 755", "a/b/ 755", "a/b/c=1 644", "a/empty/ 755", "e/ 755",
      "top=2 644"}},
    {"an empty source makes the root only",
     {"src/"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755"}},
    {"missing parents of the destination root",
     {"src/f=1"},
     "{t}/src",
     "{t}/dst/x/y",
     "",
     {"./ 755", "x/ 755", "x/y/ 755", "x/y/f=1 644"}},
    {"overwrites in place and deletes nothing",
     {"src/f=new", "src/d/g=2", "dst/f=much-longer-old-content",
      "dst/extra=keep", "dst/d/old=keep"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "d/ 755", "d/g=2 644", "d/old=keep 644", "extra=keep 644",
      "f=new 644"}},
    {"permission bits follow the source",
     {"src/ro=1 444", "src/x=2 755", "src/p=3 600", "src/d/ 700", "src/d/f=4"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "d/ 700", "d/f=4 644", "p=3 600", "ro=1 444", "x=2 755"}},
    {"an existing copy gets the source's bits",
     {"src/f=1 600", "dst/f=old 755"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "f=1 600"}},
    {"the destination root keeps its own mode",
     {"src/ 700", "src/f=1", "dst/ 750"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 750", "f=1 644"}},
    {"a link to a file becomes a writable file",
     {"src/t=target 400", "src/l->t"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "l=target 644", "t=target 400"}},
    {"a link to a directory fails reading, its empty file stays",
     {"src/d/x=1", "src/ld->d", "src/z=2"},
     "{t}/src",
     "{t}/dst",
     "read {t}/src/ld: {read-dir}",
     {"./ 755", "d/ 755", "d/x=1 644", "ld= 644"}},
    {"a file where a directory must go",
     {"src/d/x=1", "dst/d=file"},
     "{t}/src",
     "{t}/dst",
     "mkdir {t}/dst/d: {not-dir}",
     {"./ 755", "d=file 644"}},
    {"a directory where a file must go",
     {"src/f=1", "dst/f/"},
     "{t}/src",
     "{t}/dst",
     "open {t}/dst/f: {is-dir}",
     {"./ 755", "f/ 755"}},
    {"a file as the destination root, named as configured",
     {"src/f=1", "dst=file"},
     "{t}/src",
     "{t}/./dst",
     "mkdir {t}/./dst: {not-dir}",
     {"<no directory>"}},
    {"a file as the source root",
     {"srcfile=1"},
     "{t}/srcfile",
     "{t}//dst/",
     "open {t}/dst: {is-dir}",
     {"./ 755"}},
    {"a missing source root, after the destination root is made",
     {},
     "{t}/nope",
     "{t}/dst",
     "{lstat} {t}/nope: {missing}",
     {"./ 755"}},
    {"the source root written another way",
     {"src/a/f=1"},
     "{t}/./src//",
     "{t}/dst",
     "",
     {"./ 755", "a/ 755", "a/f=1 644"}},
    {"'Z' before 'a': the first failure met",
     {"src/Z/x=1", "src/a/y=2", "dst/Z=file", "dst/a=file"},
     "{t}/src",
     "{t}/dst",
     "mkdir {t}/dst/Z: {not-dir}",
     {"./ 755", "Z=file 644", "a=file 644"}},
    {"the same directory written another way",
     {"src/f=1", "src/d/g=2"},
     "{t}/src",
     "{t}/src/../src/.",
     "copy {t}/src to {t}/src/../src/.: source and destination are the same "
     "directory",
     {"<no directory>"}},
    {"the same directory through a link",
     {"src/f=1", "src/d/g=2", "dst->src"},
     "{t}/src",
     "{t}/dst",
     "copy {t}/src to {t}/dst: source and destination are the same directory",
     {"./ 755", "d/ 755", "d/g=2 644", "f=1 644"}},
    {"a source inside the destination that holds its own path",
     {"top/src/a=1", "top/src/src/a=2", "top/src/src/b=3"},
     "{t}/top/src",
     "{t}/top",
     "copy {t}/top/src to {t}/top: the destination directory {t}/top/src is "
     "the source "
     "directory",
     {"<no directory>"}},
    {"destination files that are source files are passed over",
     {"src/hard=h", "src/soft=s", "src/sub/x=x", "src/other=o", "dst/",
      "dst/hard=>src/hard", "dst/soft->../src/soft", "dst/sub->../src/sub"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "hard=h 644", "other=o 644", "soft->../src/soft",
      "sub->../src/sub"}},
    {"a destination file that links to another source file",
     {"src/a.txt=hello", "src/x.sh=KEEP-ME", "dst/a.txt->../src/x.sh"},
     "{t}/src",
     "{t}/dst",
     "copy {t}/src to {t}/dst: the destination file {t}/dst/a.txt is the "
     "source file "
     "{t}/src/x.sh",
     {"./ 755", "a.txt->../src/x.sh"}},
    {"a destination file that is a hard link to another source file",
     {"src/a.txt=hello", "src/x.sh=KEEP-ME", "dst/a.txt=>src/x.sh"},
     "{t}/src",
     "{t}/dst",
     "copy {t}/src to {t}/dst: the destination file {t}/dst/a.txt is the "
     "source file "
     "{t}/src/x.sh",
     {"./ 755", "a.txt=KEEP-ME 644"}},
    {"a destination file that links to what a source link leads to",
     {"src/a=new", "src/l->../keep", "keep=KEEP-ME", "dst/a=>keep"},
     "{t}/src",
     "{t}/dst",
     "copy {t}/src to {t}/dst: the destination file {t}/dst/a is the source "
     "file {t}/src/l",
     {"./ 755", "a=KEEP-ME 644"}},
    {"a destination file with other names outside the source is overwritten",
     {"src/f=new", "elsewhere=old", "dst/f=>elsewhere", "dst/g->../elsewhere",
      "src/g=newer"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "f=newer 644", "g->../elsewhere"}},
    {"a destination directory that links into the source",
     {"src/sub/deep/f=overwrite?", "src/zz/f=KEEP-ME",
      "dst/sub/deep->../../src/zz"},
     "{t}/src",
     "{t}/dst",
     "copy {t}/src to {t}/dst: the destination directory {t}/dst/sub/deep is "
     "the source "
     "directory {t}/src/zz",
     {"./ 755", "sub/ 755", "sub/deep->../../src/zz"}},
    {"a destination directory that links outside the source",
     {"src/sub/f=1", "out/", "dst/sub->../out"},
     "{t}/src",
     "{t}/dst",
     "",
     {"./ 755", "sub->../out"}},
    {"a destination root that links into the source",
     {"src/f=overwrite?", "src/zz/f=KEEP-ME", "dst->src/zz"},
     "{t}/src",
     "{t}/dst/",
     "copy {t}/src to {t}/dst/: the destination directory {t}/dst is the "
     "source directory "
     "{t}/src/zz",
     {"./ 755", "f=KEEP-ME 644"}},
    {"a link whose target does not exist where a file goes",
     {"src/0.txt=zero", "src/a.txt=A", "out/x=mine", "dst/0.txt->../out/x",
      "dst/a.txt->../src/NEW-FILE"},
     "{t}/src",
     "{t}/dst",
     "open {t}/dst/a.txt: the link's target does not exist",
     {"./ 755", "0.txt->../out/x", "a.txt->../src/NEW-FILE"}},
    {"a link whose target does not exist where a directory goes",
     {"src/d/x=1", "dst/d->../src/NEW-DIR"},
     "{t}/src",
     "{t}/dst",
     "mkdir {t}/dst/d: the link's target does not exist",
     {"./ 755", "d->../src/NEW-DIR"}},
    {"a missing destination root whose parent links to the source",
     {"src/a=overwrite?", "p->src"},
     "{t}/src",
     "{t}/p/dst",
     "copy {t}/src to {t}/p/dst: the destination directory {t}/p is the "
     "source directory {t}/src",
     {"<no directory>"}},
    {"a destination root whose parent links to the source",
     {"src/a=overwrite?", "src/dst/a=KEEP-ME", "p->src"},
     "{t}/src",
     "{t}/p/dst",
     "copy {t}/src to {t}/p/dst: the destination directory {t}/p/dst is the "
     "source directory {t}/src/dst",
     {"<no directory>"}},
    {"a destination configured beside the source but lying in it",
     {"src/a=1", "src/in/b=KEEP-ME", "lnk->src/in"},
     "{t}/src",
     "{t}/lnk/out",
     "copy {t}/src to {t}/lnk/out: the destination directory {t}/lnk is the "
     "source directory {t}/src/in",
     {"<no directory>"}},
};

void PrintTo(const MirrorCase& c, std::ostream* os) {
  *os << c.name;
}

class MirrorsTest : public CopyDirTest,
                    public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorsTest, WhatTheDestinationHoldsAfterwards) {
  const MirrorCase& c = GetParam();
#ifdef _WIN32
  if (hasSymlink(c.tree)) {
    GTEST_SKIP() << "links cannot be made from the Windows side";
  }
#endif
  TempDir t;
  build(t, c.tree);
  const std::vector<std::string> src_before = snapshot(t / "src");
  const std::vector<std::string> top_before = snapshot(t / "top/src");

  EXPECT_EQ(textOf(internal::copyDir(native(t, c.src), native(t, c.dst))),
            native(t, c.want_err));
  EXPECT_EQ(snapshot(t / "dst"), shown(c.want_dst));
  EXPECT_EQ(snapshot(t / "src"), src_before) << "the source changed";
  EXPECT_EQ(snapshot(t / "top/src"), top_before) << "the source changed";
}

INSTANTIATE_TEST_SUITE_P(CopyDir, MirrorsTest,
                         ::testing::ValuesIn(kMirrorCases),
                         [](const ::testing::TestParamInfo<MirrorCase>& row) {
                           return testName(row.param.name);
                         });

// A pipe without a writer opens and reads as empty instead of holding the
// run forever.
TEST_F(CopyDirTest, PipeWithoutWriter) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no named pipes among directory entries";
#else
  TempDir t;
  build(t, {"src/a=1", "src/z=2"});
  ASSERT_EQ(::mkfifo((t / "src/p").c_str(), 0640), 0);
  ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "dst")), "");
  EXPECT_EQ(
      snapshot(t / "dst"),
      (std::vector<std::string>{"./ 755", "a=1 644", "p= 640", "z=2 644"}));
#endif
}

// A destination entry that is neither a file nor a directory stops the run
// before anything is written to it; a pipe there would hold the run for ever
// once its buffer is full.
TEST_F(CopyDirTest, SpecialFileAtTheDestination) {
#ifdef _WIN32
  GTEST_SKIP()
      << "pipes, devices and sockets among directory entries are POSIX's";
#else
  struct Case {
    std::string name;
    std::function<void(const TempDir&)> make;  // makes {t}/dst/b
  } cases[] = {
      {"a pipe",
       [](const TempDir& t) {
         ASSERT_EQ(::mkfifo((t / "dst/b").c_str(), 0600), 0);
       }},
      {"a link to a pipe",
       [](const TempDir& t) {
         ASSERT_EQ(::mkfifo((t / "p").c_str(), 0600), 0);
         ASSERT_EQ(::symlink("../p", (t / "dst/b").c_str()), 0);
       }},
      {"a device (made only as root)",
       [](const TempDir& t) {
         if (::geteuid() == 0) {
           ASSERT_EQ(
               ::mknod((t / "dst/b").c_str(), S_IFCHR | 0600, ::makedev(1, 3)),
               0);
         } else {
           ASSERT_EQ(::mkfifo((t / "dst/b").c_str(), 0600), 0);
         }
       }},
      {"a socket",
       [](const TempDir& t) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(s, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         const std::string path = t / "dst/b";
         ASSERT_LT(path.size(), sizeof addr.sun_path);
         path.copy(addr.sun_path, path.size());
         ASSERT_EQ(
             ::bind(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr),
             0);
         ::close(s);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir t;
    build(t, {"src/a=1", "src/b=2", "src/c=3", "dst/"});
    c.make(t);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(textOf(internal::copyDir(t / "src", t / "dst")),
              t.Expand("open {t}/dst/b: not a regular file"));
    EXPECT_FALSE(stdfs::exists(t / "dst/c"));
  }
#endif
}

TEST_F(CopyDirTest, OverwritesTheSameFile) {
  TempDir t;
  build(t, {"src/f=new", "dst/f=older-and-longer"});
  const auto before = fs::Stat(t / "dst/f");
  ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "dst")), "");
  const auto after = fs::Stat(t / "dst/f");
  ASSERT_TRUE(before && after);
  EXPECT_TRUE(after->SameFile(*before));
  EXPECT_EQ(readAll(t / "dst/f"), "new");
}

// Each run over the copy of the last one leaves the copy equal to the source
// as it now is: files that shrank (below and across the copy buffer's size),
// grew, became empty or read-only, and new ones.
TEST_F(CopyDirTest, RunsOverAnEarlierCopy) {
  const std::string big(100000, 'b');
  const std::vector<std::vector<std::string>> rounds = {
      {"src/shrinks=" + std::string(70000, 's'), "src/grows=g", "src/empties=e",
       "src/turns-ro=1", "src/d/same=kept"},
      {"src/shrinks=" + std::string(40000, 'S'), "src/grows=" + big,
       "src/empties=", "src/d/new=n"},
      // The last: a read-only copy stops a run that is not root's.
      {"src/shrinks=x", "src/grows=" + big + big, "src/empties=again",
       "src/turns-ro=2 444"},
  };
  TempDir t;
  for (size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE("run " + std::to_string(r + 1));
    build(t, rounds[r]);
    ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "dst")), "");
    EXPECT_EQ(snapshot(t / "dst"), snapshot(t / "src"));
  }
}

// A destination file is written over, not emptied first: a run whose reading
// fails at the first byte leaves the old copy whole.
TEST_F(CopyDirTest, AReadFailingAtOnceLeavesTheOldCopy) {
#ifdef _WIN32
  GTEST_SKIP() << "links cannot be made from the Windows side";
#else
  TempDir t;
  build(t, {"src/d/", "src/l->d", "dst/l=old-copy"});
  EXPECT_EQ(textOf(internal::copyDir(t / "src", t / "dst")),
            t.Expand("read {t}/src/l: Is a directory"));
  EXPECT_EQ(readAll(t / "dst/l"), "old-copy");
#endif
}

// A destination directory mounted in the source is a source directory under
// another name, although the destination reaches it by its own name: with
// something mounted in the source, no directory is ruled out without asking.
TEST_F(CopyDirTest, DestinationDirectoryMountedInTheSource) {
#ifdef _WIN32
  GTEST_SKIP() << "mounts cannot be made from the Windows side";
#else
  TempDir t;
  build(t, {"src/m/", "src/x/f=new", "dst/x/f=victim"});
  if (::mount((t / "dst/x").c_str(), (t / "src/m").c_str(), nullptr, MS_BIND,
              nullptr) != 0) {
    GTEST_SKIP() << "cannot mount here";
  }
  const std::string result = textOf(internal::copyDir(t / "src", t / "dst"));
  ::umount2((t / "src/m").c_str(), MNT_DETACH);
  EXPECT_EQ(result, t.Expand("copy {t}/src to {t}/dst: the destination "
                             "directory {t}/dst/x is the source directory "
                             "{t}/src/m"));
  EXPECT_EQ(readAll(t / "dst/x/f"), "victim");
#endif
}

// The walk takes a directory's listing before its destination is made, so a
// destination inside the source is mirrored as it was listed, one level
// deeper per run, and the run ends.
TEST_F(CopyDirTest, DestinationInsideTheSource) {
  TempDir t;
  build(t, {"src/a=1", "src/m/z=2"});
  ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "src/out")), "");
  EXPECT_EQ(snapshot(t / "src/out"),
            shown({"./ 755", "a=1 644", "m/ 755", "m/z=2 644", "out/ 755",
                   "out/a=1 644", "out/m/ 755", "out/m/z=2 644"}));
  ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "src/out")), "");
  EXPECT_TRUE(stdfs::is_regular_file(t / "src/out/out/out/m/z"));
  EXPECT_FALSE(stdfs::exists(t / "src/out/out/out/out"));
  EXPECT_EQ(readAll(t / "src/a"), "1");
}

// Deeper than the walk keeps directories open, with files before and after
// each subdirectory.
TEST_F(CopyDirTest, DeepTree) {
  TempDir t;
  std::vector<std::string> tree;
  std::string rel = "src";
  for (int depth = 0; depth < 60; ++depth) {
    tree.push_back(rel + "/a=" + std::to_string(depth));
    tree.push_back(rel + "/z=" + std::to_string(depth));
    rel += "/m";
  }
  build(t, tree);
  ASSERT_EQ(textOf(internal::copyDir(t / "src", t / "dst")), "");
  EXPECT_EQ(snapshot(t / "dst"), snapshot(t / "src"));
}

TEST_F(CopyDirTest, ReadOnlyDestinationFile) {
  TempDir t;
  build(t, {"src/a=new", "src/b=new", "dst/a=old 444"});
  const std::string result = textOf(internal::copyDir(t / "src", t / "dst"));
  if (writesReadOnlyFiles()) {
    // The kernel lets root write: overwritten, and writable like its source.
    EXPECT_EQ(result, "");
    EXPECT_EQ(snapshot(t / "dst"),
              (std::vector<std::string>{"./ 755", "a=new 644", "b=new 644"}));
  } else {
    EXPECT_EQ(result, native(t, "open {t}/dst/a: {denied}"));
    EXPECT_EQ(snapshot(t / "dst"), shown({"./ 755", "a=old 444"}));
  }
}

TEST_F(CopyDirTest, UnreadableSourceFile) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no mode bits that make a file unreadable";
#else
  TempDir t;
  build(t, {"src/a=1", "src/b=secret 200", "src/c=3"});
  EXPECT_EQ(
      testsupport::RunUnprivileged(
          t.path(),
          [&] { return textOf(internal::copyDir(t / "src", t / "dst")); }),
      t.Expand("open {t}/src/b: Permission denied"));
  EXPECT_EQ(snapshot(t / "dst"),
            (std::vector<std::string>{"./ 755", "a=1 644"}));
#endif
}

// What another process does to a destination entry at one moment of the
// mirroring (see internal::DestMoment).
enum class Swap {
  kLink,        // moves the entry away, if there is one, and puts a link there
  kRemoveLink,  // removes the entry (an empty directory) and puts a link there
  kFile,        // moves the entry away, if there is one, and puts a file there
  kMount,       // mounts a source entry over it (only as root)
};

struct SwapCase {
  std::string name;
  std::vector<std::string> tree;
  internal::DestMoment moment;
  std::string entry;  // the destination entry whose moment it is
  Swap swap;
  std::string with;  // the link's text, or the entry mounted there
  std::string want_err;
  // The entry moved away, when it was, as a snapshot afterwards.
  std::vector<std::string> want_moved = {};
  std::string replaced = "";  // what is replaced, when not `entry`
  std::string dst = "{t}/dst";
};

void PrintTo(const SwapCase& c, std::ostream* os) {
  *os << c.name;
}

using M = internal::DestMoment;

// Every row leaves the source as it was: the swap either changes nothing
// that is written, or stops the run with one failure.
const SwapCase kSwapCases[] = {
    {"a directory just made, then emptied away for a link",
     {"src/sub/deeper/b=2", "src/zz/keep=KEEP"},
     M::kChecked,
     "dst/sub",
     Swap::kRemoveLink,
     "../src/zz",
     "mkdir {t}/dst/sub/deeper: {missing}"},
    {"a directory just made, then moved away for a link",
     {"src/sub/a=1", "src/sub/b=2", "src/zz/a=KEEP"},
     M::kChecked,
     "dst/sub",
     Swap::kLink,
     "../src/zz",
     "",
     {"./ 755", "a=1 644", "b=2 644"}},
    {"an existing directory moved away for a link once checked",
     {"src/sub/a=1", "src/zz/a=KEEP", "dst/sub/old=o"},
     M::kChecked,
     "dst/sub",
     Swap::kLink,
     "../src/zz",
     "",
     {"./ 755", "a=1 644", "old=o 644"}},
    {"an existing directory moved away for a link before its check",
     {"src/sub/a=1", "src/zz/a=KEEP", "dst/sub/old=o"},
     M::kOpened,
     "dst/sub",
     Swap::kLink,
     "../src/zz",
     "",
     {"./ 755", "a=1 644", "old=o 644"}},
    {"the destination root moved away for a link once checked",
     {"src/a=1", "src/zz/a=KEEP"},
     M::kChecked,
     "dst",
     Swap::kLink,
     "src/zz",
     "",
     {"./ 755", "a=1 644", "zz/ 755", "zz/a=KEEP 644"}},
    {"a link into the source where a file is about to be made",
     {"src/a.txt=A"},
     M::kBeforeMake,
     "dst/a.txt",
     Swap::kLink,
     "../src/NEW-FILE",
     "open {t}/dst/a.txt: the link's target does not exist"},
    {"a link into the source where a directory is about to be made",
     {"src/sub/a=1", "src/zz/a=KEEP"},
     M::kBeforeMake,
     "dst/sub",
     Swap::kLink,
     "../src/zz",
     "copy {t}/src to {t}/dst: the destination directory {t}/dst/sub is the "
     "source directory {t}/src/zz"},
    {"a link to nowhere where a directory is about to be made",
     {"src/sub/a=1"},
     M::kBeforeMake,
     "dst/sub",
     Swap::kLink,
     "../src/NEW-DIR",
     "mkdir {t}/dst/sub: the link's target does not exist"},
    {"a file where a directory is about to be made",
     {"src/sub/a=1"},
     M::kBeforeMake,
     "dst/sub",
     Swap::kFile,
     "",
     "mkdir {t}/dst/sub: {not-dir}"},
    {"a link into the source for the root about to be made",
     {"src/a=1", "src/zz/a=KEEP"},
     M::kBeforeMake,
     "dst",
     Swap::kLink,
     "src/zz",
     "copy {t}/src to {t}/dst: the destination directory {t}/dst is the "
     "source directory {t}/src/zz"},
    {"the root's parent moved away for a link to the source",
     {"src/a=1", "p/"},
     M::kBeforeMake,
     "p/dst",
     Swap::kLink,
     "src",
     "copy {t}/src to {t}/p/dst: the destination directory {t}/p is the "
     "source directory {t}/src",
     {"./ 755"},
     "p",
     "{t}/p/dst"},
    {"a source directory mounted on the root about to be opened",
     {"src/a=1", "src/sub/a=KEEP", "dst/"},
     M::kBeforeMake,
     "dst",
     Swap::kMount,
     "src/sub",
     "copy {t}/src to {t}/dst: the destination directory {t}/dst is the "
     "source directory {t}/src/sub"},
    {"a source directory mounted on the root once it is open",
     {"src/a=1", "src/sub/a=KEEP", "dst/"},
     M::kOpened,
     "dst",
     Swap::kMount,
     "src/sub",
     ""},
    {"a source directory mounted where a directory is about to be made",
     {"src/sub/a=1", "src/zz/a=KEEP", "dst/sub/"},
     M::kBeforeMake,
     "dst/sub",
     Swap::kMount,
     "src/zz",
     "copy {t}/src to {t}/dst: the destination directory {t}/dst/sub is the "
     "source directory {t}/src/zz"},
    {"a source file mounted where a file is about to be opened",
     {"src/a.txt=new", "src/zz/x.txt=KEEP", "dst/a.txt=old"},
     M::kBeforeMake,
     "dst/a.txt",
     Swap::kMount,
     "src/zz/x.txt",
     "copy {t}/src to {t}/dst: the destination file {t}/dst/a.txt is the "
     "source file {t}/src/zz/x.txt"},
};

class SwapTest : public CopyDirTest,
                 public ::testing::WithParamInterface<SwapCase> {
 protected:
  void TearDown() override {
    internal::g_dest_seam = nullptr;
#ifndef _WIN32
    for (auto at = mounted_.rbegin(); at != mounted_.rend(); ++at) {
      ::umount2(at->c_str(), MNT_DETACH);
    }
#endif
  }

  // Does `c`'s swap to `path`; false when it cannot be done here.
  bool swap(const SwapCase& c, const TempDir& t, const std::string& path) {
    const std::string moved = path + ".moved";
    switch (c.swap) {
      case Swap::kLink:
      case Swap::kFile:
        if (stdfs::exists(stdfs::symlink_status(PathOf(path)))) {
          stdfs::rename(PathOf(path), PathOf(moved));
        }
        if (c.swap == Swap::kFile) {
          testsupport::WriteFile(path, "in the way");
        } else {
          stdfs::create_symlink(c.with, PathOf(path));
        }
        return true;
      case Swap::kRemoveLink:
        stdfs::remove(PathOf(path));
        stdfs::create_symlink(c.with, PathOf(path));
        return true;
      case Swap::kMount:
#ifndef _WIN32
        if (::mount((t / c.with).c_str(), path.c_str(), nullptr, MS_BIND,
                    nullptr) == 0) {
          mounted_.push_back(path);
          return true;
        }
#endif
        (void)t;
        return false;
    }
    return false;
  }

 private:
  std::vector<std::string> mounted_;
};

// Another process replaces a destination entry at the moment it is about to
// be made or opened, once it is open, or once it is checked: what follows
// lands where the entry was when it was checked, or the run stops with one
// line; never in the source.
TEST_P(SwapTest, NothingReachesTheSource) {
  const SwapCase& c = GetParam();
#ifdef _WIN32
  if (c.swap != Swap::kFile) {
    GTEST_SKIP() << "links and mounts cannot be made from the Windows side";
  }
#else
  if (c.swap == Swap::kMount && ::geteuid() != 0) {
    GTEST_SKIP() << "mounting needs root";
  }
#endif
  TempDir t;
  build(t, c.tree);
  const std::vector<std::string> src_before = snapshot(t / "src");
  const std::string entry = native(t, "{t}/" + c.entry);
  const std::string replaced =
      native(t, "{t}/" + (c.replaced.empty() ? c.entry : c.replaced));
  bool swapped = false;
  bool swap_failed = false;
  internal::g_dest_seam = [&](internal::DestMoment moment,
                              const std::string& path) {
    if (!swapped && moment == c.moment && path == entry) {
      swapped = true;
      swap_failed = !swap(c, t, replaced);
    }
  };
  const std::string result =
      textOf(internal::copyDir(t / "src", native(t, c.dst)));
  internal::g_dest_seam = nullptr;
  if (swap_failed) {
    GTEST_SKIP() << "cannot mount here";
  }
  EXPECT_TRUE(swapped);
  EXPECT_EQ(result, native(t, c.want_err));
  EXPECT_EQ(snapshot(t / "src"), src_before) << "the source changed";
  if (!c.want_moved.empty()) {
    EXPECT_EQ(snapshot(replaced + ".moved"), shown(c.want_moved));
  }
}

INSTANTIATE_TEST_SUITE_P(CopyDir, SwapTest, ::testing::ValuesIn(kSwapCases),
                         [](const ::testing::TestParamInfo<SwapCase>& row) {
                           return testName(row.param.name);
                         });

}  // namespace
