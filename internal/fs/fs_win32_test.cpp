// The Win32 backend on a real disk: status words, the mode word from the
// read-only attribute, the destination rules, the listing order and long
// paths.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>  // pair
#include <vector>

#include "fs/fs.hpp"
#include "testing/base_dir.hpp"
#include "testing/temp_dir.hpp"

namespace {

// Runs the fs backend against real files in a fresh temporary directory per test and compares its
// results with what Win32 itself reports. The small helpers prepare files and attributes by
// calling Win32 directly, so the set-up does not lean on the write path under test; contents are
// read back through fs::ReadFile. copyOne chains the backend's open, identity, copy, cut and mode
// calls in the order a file copy needs, and several tests drive the backend through it. Expected
// error texts are built from fs::SystemText, which keeps them independent of the system's
// language.
std::wstring wide(const std::string& s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(),
                                    static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()),
                      w.data(), n);
  return w;
}

using testsupport::TempDir;

// CREATE_ALWAYS replaces an existing file, and the share mode of 0 keeps others out until the
// handle is closed. ASSERT_NE leaves only this helper when the open fails: the failure is
// recorded, but the calling test runs on.
void writeFile(const std::string& path, const std::string& data) {
  HANDLE h = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
  DWORD n = 0;
  WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &n, nullptr);
  CloseHandle(h);
}

void makeReadOnly(const std::string& path) {
  ASSERT_TRUE(SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
}

// A failed lookup returns INVALID_FILE_ATTRIBUTES, which has every bit set and so would look
// read-only. The callers check the file's content first, which fails if the file is not there.
DWORD attributesOf(const std::string& path) {
  return GetFileAttributesW(wide(path).c_str());
}

// An error comes back as its text in angle brackets, so a failed read shows up in the comparison's
// message instead of ending the test.
std::string contentOf(const std::string& path) {
  auto r = fs::ReadFile(path);
  return r ? *r : "<" + r.error().Text() + ">";
}

TEST(Win32SystemTextTest, TrimsTheLineBreakAndFallsBackToTheNumber) {
  // System messages end in a line break, which would split an error line in two if SystemText kept
  // it. These codes are all known to Windows, so the numeric fallback must not appear for them.
  for (uint32_t code : {2u, 3u, 5u, 53u}) {
    SCOPED_TRACE(code);
    const std::string text = fs::SystemText(code);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    EXPECT_EQ(text.find("winapi error"), std::string::npos);
  }
  // Bit 29 is reserved for application-defined codes, so the system has no message for this one.
  // The number is printed in decimal: 0x20000000 + 0xFFFF = 536870912 + 65535 = 536936447.
  EXPECT_EQ(fs::SystemText(0x2000FFFF), "winapi error #536936447");
}

// The operation word tells which step failed: an empty path is refused under "Stat", while the
// others carry the name of the system call, "CreateFile". A missing last element and a missing
// parent give different system codes, yet both must map to kNotFound.
TEST(Win32StatTest, OperationWordsAndMissingKinds) {
  TempDir t;
  writeFile(t / "file", "x");
  struct Case {
    std::string path;
    const char* op;
    uint32_t code;
  } cases[] = {
      {"", "Stat", ERROR_PATH_NOT_FOUND},
      {t / "missing", "CreateFile", ERROR_FILE_NOT_FOUND},
      {t / "missing\\below", "CreateFile", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto st = fs::Stat(c.path);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().kind, base::ErrorKind::kNotFound);
    EXPECT_EQ(st.error().Text(),
              std::string(c.op) + " " + c.path + ": " + fs::SystemText(c.code));
  }
  // A name the system refuses exists no more, but is no missing entry.
  auto bad = fs::Stat(t / "a<b");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, base::ErrorKind::kOther);
}

// Windows has no permission bits here, so the mode is made up from the kind and the read-only
// attribute: 0666 for a plain file, 0444 for a read-only one, 0777 for a directory.
TEST(Win32StatTest, ModeWordFromTheReadOnlyAttribute) {
  TempDir t;
  writeFile(t / "rw", "x");
  writeFile(t / "ro", "x");
  makeReadOnly(t / "ro");
  ASSERT_TRUE(CreateDirectoryW(wide(t / "dir").c_str(), nullptr));
  struct Case {
    std::string path;
    uint32_t mode;
    bool dir;
  } cases[] = {{t / "rw", 0666, false},
               {t / "ro", 0444, false},
               {t / "dir", 0777, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // None of the entries is a link, so following links or not must make no difference.
    for (auto st : {fs::Stat(c.path), fs::Lstat(c.path)}) {
      ASSERT_TRUE(st) << st.error().Text();
      EXPECT_EQ(st->mode, c.mode);
      EXPECT_EQ(st->is_dir, c.dir);
      EXPECT_EQ(st->is_regular, !c.dir);
      EXPECT_FALSE(st->is_link);
    }
  }
  // Identity must come from the file and not from its spelling: b reaches the same file through
  // forward slashes and a "." element.
  auto a = fs::Stat(t / "rw");
  auto b = fs::Stat(t.path() + "/./rw");
  auto c = fs::Stat(t / "ro");
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a->SameFile(*b));
  EXPECT_FALSE(a->SameFile(*c));
}

// The whole copy sequence of one file through the backend.
base::Result<void> copyOne(const std::string& src, const std::string& dst,
                           uint32_t perm) {
  auto in = fs::OpenSource(fs::At(src));
  if (!in) {
    return in.error();
  }
  auto out = fs::OpenDest(fs::At(dst));
  if (!out) {
    return out.error();
  }
  // A file that OpenDest has just created cannot be the source, so the identity check is needed
  // only for one that was already there. It has to come before CopyData, since writing to the
  // source would destroy the data still to be read.
  if (!out->Created()) {
    auto si = fs::Fstat(*in, src);
    auto di = fs::Fstat(*out, dst);
    if (!si || !di) {
      return base::Error::Msg("fstat");
    }
    if (si->SameFile(*di)) {
      return base::Error::Msg("same file");
    }
  }
  auto written = fs::CopyData(*in, src, *out, dst);
  if (!written) {
    return written.error();
  }
  // Cuts off what is left of a longer old file once the new bytes are in place. With 307200 old
  // bytes and 102407 new ones, the last 204793 would otherwise stay behind.
  if (auto r = fs::CutAt(*out, *written, dst); !r) {
    return r;
  }
  // The mode goes on last, through the handle that is still open for writing. A copy that fails
  // earlier returns before this and leaves the mode alone.
  return fs::SetMode(*out, perm, dst);
}

TEST(Win32FileTest, CopyOverwritesAndCarriesTheReadOnlyState) {
  TempDir t;
  // The size is odd, so no even buffer length divides it and the copy has to handle a short last
  // block.
  const std::string big(100 * 1024 + 7, 'b');
  writeFile(t / "src", big);
  writeFile(t / "dst",
            std::string(300 * 1024, 'o'));  // longer: must be emptied first

  ASSERT_TRUE(copyOne(t / "src", t / "dst", 0666));
  EXPECT_EQ(contentOf(t / "dst"), big);
  EXPECT_EQ(attributesOf(t / "dst") & FILE_ATTRIBUTE_READONLY, 0u);

  ASSERT_TRUE(copyOne(t / "src", t / "new", 0444));
  EXPECT_EQ(contentOf(t / "new"), big);
  EXPECT_NE(attributesOf(t / "new") & FILE_ATTRIBUTE_READONLY, 0u);

  // A read-only destination stops the copy before anything is written.
  writeFile(t / "src2", "new bytes");
  // "new" became read-only through the 0444 copy above, so the error must already come from
  // OpenDest. The requested 0666 must not lift the attribute first.
  auto r = copyOne(t / "src2", t / "new", 0666);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(),
            "open " + (t / "new") + ": " + fs::SystemText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(contentOf(t / "new"), big);
}

TEST(Win32FileTest, DestinationRules) {
  TempDir t;
  writeFile(t / "src", "data");
  ASSERT_TRUE(CreateDirectoryW(wide(t / "dir").c_str(), nullptr));

  const std::string dir_path = t / "dir";
  auto dir = fs::OpenDest(fs::At(dir_path));
  ASSERT_FALSE(dir);
  EXPECT_EQ(dir.error().Text(), "open " + (t / "dir") + ": is a directory");

  writeFile(t / "hidden", "keep");
  // The attribute is set after the file is written. CreateFile with CREATE_ALWAYS and normal
  // attributes refuses an existing hidden file with access denied, and OpenDest must give the same
  // answer and keep the content.
  ASSERT_TRUE(
      SetFileAttributesW(wide(t / "hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));
  const std::string hidden_path = t / "hidden";
  auto hidden = fs::OpenDest(fs::At(hidden_path));
  ASSERT_FALSE(hidden);
  EXPECT_EQ(hidden.error().message, fs::SystemText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(contentOf(t / "hidden"), "keep");

  // The destination is the source itself: opening it empties nothing, and
  // the identities match.
  auto r = copyOne(t / "src", t.path() + "\\.\\src", 0666);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "same file");
  EXPECT_EQ(contentOf(t / "src"), "data");

  // OpenDest makes the file but not its parents, so a missing "no" is reported as a missing path.
  const std::string missing_path = t / "no\\such";
  auto missing = fs::OpenDest(fs::At(missing_path));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Text(), "open " + (t / "no\\such") + ": " +
                                        fs::SystemText(ERROR_PATH_NOT_FOUND));
}

// SameFile compares file indexes before volumes; its answers must be those
// of the whole identities, and Fstat without the volume the rest of them.
TEST(Win32FileTest, SameFileAndTheStatusWithoutIdentity) {
  TempDir t;
  writeFile(t / "a", "aaa");
  writeFile(t / "b", "b");
  ASSERT_TRUE(
      CreateHardLinkW(wide(t / "h").c_str(), wide(t / "a").c_str(), nullptr));
  // The cases are one file under two spellings, one file under two hard-linked names, and two
  // separate files. The hard link shows that names play no part in the answer.
  struct Case {
    std::string x, y;
    bool same;
  } cases[] = {
      {t / "a", t.path() + "\\.\\a", true},
      {t / "a", t / "h", true},
      {t / "a", t / "b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    auto x = fs::OpenSource(fs::At(c.x));
    auto y = fs::OpenSource(fs::At(c.y));
    ASSERT_TRUE(x && y);
    // This status has no volume, its dev being 0 as checked further down, so SameFile cannot
    // settle the volume from it alone and is given both handles too.
    auto x_info = fs::Fstat(*x, c.x, fs::Identity::kLeftOut);
    ASSERT_TRUE(x_info);
    auto same = fs::SameFile(*x, *x_info, c.x, *y, c.y);
    ASSERT_TRUE(same) << same.error().Text();
    EXPECT_EQ(*same, c.same);
  }

  const std::string f_path = t / "h";
  auto f = fs::OpenSource(fs::At(f_path));
  ASSERT_TRUE(f);
  auto whole = fs::Fstat(*f, t / "h");
  auto part = fs::Fstat(*f, t / "h", fs::Identity::kLeftOut);
  ASSERT_TRUE(whole && part);
  EXPECT_EQ(part->is_regular, whole->is_regular);
  EXPECT_EQ(part->is_dir, whole->is_dir);
  EXPECT_EQ(part->mode, whole->mode);
  // Size 3 is the "aaa" written through the name "a", and the two links are "a" and "h". Both must
  // be filled in even when the volume is left out.
  EXPECT_EQ(part->size, 3u);
  EXPECT_EQ(part->nlink, 2u);
  EXPECT_EQ(part->ino, whole->ino);  // the file index, without the volume
  EXPECT_EQ(part->dev, 0u);
}

// Unlike OpenDest, OpenSource accepts a directory. The failure comes only with the first read, and
// it must name the source and not the destination.
TEST(Win32FileTest, SourceDirectoryOpensAndFailsToRead) {
  TempDir t;
  ASSERT_TRUE(CreateDirectoryW(wide(t / "dir").c_str(), nullptr));
  const std::string in_path = t / "dir";
  auto in = fs::OpenSource(fs::At(in_path));
  ASSERT_TRUE(in) << in.error().Text();
  const std::string out_path = t / "out";
  auto out = fs::OpenDest(fs::At(out_path));
  ASSERT_TRUE(out);
  auto r = fs::CopyData(*in, t / "dir", *out, t / "out");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().op, "read");
  EXPECT_EQ(r.error().path, t / "dir");
}

TEST(Win32WalkTest, NamesInByteOrderAndCleanedPaths) {
  TempDir t;
  ASSERT_TRUE(CreateDirectoryW(wide(t / "root").c_str(), nullptr));
  // The system lists these case-blind; the walk wants byte order.
  for (const char* name : {"b", "B2", "a", "_x", "Z", "\xc3\xa9", "10", "9"}) {
    writeFile(t / ("root\\" + std::string(name)), name);
  }
  std::vector<std::string> seen;
  ASSERT_TRUE(fs::Walk(t.path() + "/root/",
                       [&](const fs::WalkEntry& e) -> base::Result<void> {
                         seen.push_back(std::string(e.rel) + "|" + e.path);
                         return {};
                       }));
  const std::string root = t / "root";
  // The root is reported exactly as given, with its trailing slash and an empty relative name.
  // Paths below it are cleaned and joined with backslashes.
  const std::vector<std::string> want = {"|" + t.path() + "/root/",
                                         "10|" + root + "\\10",
                                         "9|" + root + "\\9",
                                         "B2|" + root + "\\B2",
                                         "Z|" + root + "\\Z",
                                         "_x|" + root + "\\_x",
                                         "a|" + root + "\\a",
                                         "b|" + root + "\\b",
                                         "\xc3\xa9|" + root + "\\\xc3\xa9"};
  EXPECT_EQ(seen, want);
}

// Entries whose status comes with the listing are not examined one by one:
// what the walk reports for them must be what Lstat says, the link count
// aside.
TEST(Win32WalkTest, StatusFromTheListingIsLstats) {
  TempDir t;
  const std::string root = t / "root";
  ASSERT_TRUE(CreateDirectoryW(wide(root).c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(wide(root + "\\d").c_str(), nullptr));
  writeFile(root + "\\a", "a");
  writeFile(root + "\\ro", "read-only");
  makeReadOnly(root + "\\ro");
  writeFile(root + "\\empty", "");
  writeFile(root + "\\d\\f", "f");
  ASSERT_TRUE(CreateHardLinkW(wide(root + "\\d\\h").c_str(),
                              wide(root + "\\a").c_str(), nullptr));
  std::vector<std::string> seen;
  ASSERT_TRUE(fs::Walk(root, [&](const fs::WalkEntry& e) -> base::Result<void> {
    SCOPED_TRACE(e.path);
    seen.push_back(std::string(e.rel));
    auto want = fs::Lstat(e.path);
    // EXPECT is used because ASSERT returns without a value, which a lambda returning a Result
    // does not allow. The guard below therefore has to protect both dereferences.
    EXPECT_TRUE(want) << want.error().Text();
    EXPECT_NE(e.info, nullptr);
    if (want && e.info != nullptr) {
      EXPECT_EQ(e.info->is_dir, want->is_dir);
      EXPECT_EQ(e.info->is_link, want->is_link);
      EXPECT_EQ(e.info->is_regular, want->is_regular);
      EXPECT_EQ(e.info->mode, want->mode);
      EXPECT_EQ(e.info->size, want->size);
      EXPECT_TRUE(e.info->SameFile(*want));
    }
    return {};
  }));
  // The walk goes depth first: a directory comes before its entries, and these come before its
  // next sibling, so "d\\f" and "d\\h" precede "empty".
  const std::vector<std::string> want = {"",     "a",     "d", "d\\f",
                                         "d\\h", "empty", "ro"};
  EXPECT_EQ(seen, want);
}

TEST(Win32DirTest, LongPathsBeyondTheOldLimit) {
  TempDir t;
  std::string deep = t.path();
  // Twelve levels of 31 characters add 372 to the temporary path, well past the 260 of MAX_PATH,
  // while each single name stays short enough for the file system. The assertion below makes sure
  // the total is really long.
  for (int i = 0; i < 12; ++i) {
    deep += "\\" + std::string(30, static_cast<char>('a' + i));
  }
  ASSERT_GT(deep.size(), 400u);
  ASSERT_TRUE(fs::MkdirAll(deep, 0755));
  auto st = fs::Stat(deep);
  ASSERT_TRUE(st) << st.error().Text();
  EXPECT_TRUE(st->is_dir);

  // The source stays at the short path because writeFile hands its path to CreateFileW unchanged.
  // Only backend calls touch the deep one.
  writeFile(t / "src", "deep bytes");
  ASSERT_TRUE(copyOne(t / "src", deep + "\\file.txt", 0444));
  EXPECT_EQ(contentOf(deep + "\\file.txt"), "deep bytes");
  auto fst = fs::Lstat(deep + "\\file.txt");
  ASSERT_TRUE(fst);
  EXPECT_EQ(fst->mode, 0444u);

  auto missing = fs::Stat(deep + "\\nope");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().path,
            deep + "\\nope");  // named as given, not in the long form
}

// The destination's entries are made and opened through their parent's
// handle, with the same outcomes and texts as by path.
TEST(Win32DirTest, DestinationThroughItsParentsHandle) {
  TempDir t;
  writeFile(t / "file", "x");
  auto base = testsupport::OpenBase(t.path());
  ASSERT_TRUE(base);
  const std::string dir_path = t / "d";
  auto made = fs::MakeDirAt(fs::At(*base, "d", dir_path), 0755);
  ASSERT_TRUE(made) << made.error().Text();
  EXPECT_EQ(made->found, fs::DirFound::kCreated);
  // An existing directory is a success marked kExisting, so a caller can tell a directory it made
  // from one it found.
  auto again = fs::MakeDirAt(fs::At(*base, "d", dir_path), 0755);
  ASSERT_TRUE(again) << again.error().Text();
  EXPECT_EQ(again->found, fs::DirFound::kExisting);

  const std::string file_path = t / "file";
  // A file in the directory's place is an error, with the same text that MkdirAll gives for a
  // path.
  auto over_file = fs::MakeDirAt(fs::At(*base, "file", file_path), 0755);
  ASSERT_FALSE(over_file);
  EXPECT_EQ(over_file.error().Text(),
            "mkdir " + file_path + ": " + fs::SystemText(ERROR_PATH_NOT_FOUND));

  // A directory where a file goes, by its name or as itself.
  auto by_name = fs::OpenDest(fs::At(*base, "d", dir_path));
  ASSERT_FALSE(by_name);
  EXPECT_EQ(by_name.error().Text(), "open " + dir_path + ": is a directory");
  // kThisDir names the directory behind the handle itself, so no entry name is looked up, yet the
  // text must match the one from opening by name.
  auto itself = fs::OpenDest(fs::At(made->dir, fs::kThisDir, dir_path));
  ASSERT_FALSE(itself);
  EXPECT_EQ(itself.error().Text(), "open " + dir_path + ": is a directory");

  const std::string new_path = t / "d\\new";
  auto fresh = fs::OpenDest(fs::At(made->dir, "new", new_path));
  ASSERT_TRUE(fresh) << fresh.error().Text();
  EXPECT_TRUE(fresh->Created());
  fresh->Close();
  auto listed = fs::OpenDir(fs::At(*base, "d", dir_path));
  ASSERT_TRUE(listed) << listed.error().Text();
  fs::Names names;
  ASSERT_TRUE(fs::ReadNames(*listed, dir_path, fs::FileInfo(), names));
  // Just one name: the "." and ".." entries that Windows lists in a directory must be left out.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_STREQ(names[0], "new");
}

TEST(Win32DirTest, MkdirAllOverAFile) {
  TempDir t;
  writeFile(t / "file", "x");
  auto r = fs::MkdirAll(t / "file", 0755);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "mkdir " + (t / "file") + ": " +
                                  fs::SystemText(ERROR_PATH_NOT_FOUND));
  // Here the file stands in the middle of the path, so "sub" cannot be made. Only the operation
  // word is fixed for this case.
  auto below = fs::MkdirAll(t / "file\\sub", 0755);
  ASSERT_FALSE(below);
  EXPECT_EQ(below.error().op, "mkdir");
}

}  // namespace
