#pragma once

// The file-system layer. Path handling (cleaning, joining) lives in fs.cpp and
// is the same on every platform; everything that calls the operating system
// lives in one backend file, fs_posix.cpp or fs_win32.cpp (what both do alike
// is in fs.cpp, declared for them in backend.hpp).
// Failures come back as base::Error with the operation word, the path as
// passed, and the system's text for the error code.
//
// A path holding a NUL byte is refused by every operation that takes one,
// with the system's text for an invalid argument (EINVAL's on POSIX,
// ERROR_INVALID_NAME's on Win32): the system would see it cut short at the
// NUL and act on another entry.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"

namespace fs {

using base::Error;
using base::Result;

// --- Paths (fs.cpp) ---
//
// The path rules of both systems are plain functions of the text, so that
// each system's tests can check the other's rules too. Without a style
// argument they follow the system the program is built for.

enum class PathStyle {
  kPosix,    // '/' separates; "/" is the only root
  kWindows,  // '\' and '/' separate, '\' is written; drive letters ("C:")
             // and network shares ("\\server\share") prefix a path
};

#ifdef _WIN32
inline constexpr PathStyle kNativeStyle = PathStyle::kWindows;
#else
inline constexpr PathStyle kNativeStyle = PathStyle::kPosix;
#endif

// The separator that joined and cleaned paths are written with.
inline constexpr char kSeparator =
    kNativeStyle == PathStyle::kWindows ? '\\' : '/';

bool IsSeparator(char c, PathStyle style = kNativeStyle);

// The length of the volume prefix of `path`: a drive ("C:") or a network
// share ("\\server\share", either separator); 0 on POSIX and when there is
// none.
size_t VolumeLength(std::string_view path, PathStyle style = kNativeStyle);

// Lexical cleaning: runs of separators become one (written as the style's
// separator), "." elements go, ".." removes the element before it (stays at
// the start of a relative path, goes alone after a root), a trailing
// separator goes unless the path is a root, and an empty result becomes "."
// (after a drive: "C:."). A volume prefix stays as it is, its separators
// written as the style's.
std::string Clean(std::string_view path, PathStyle style = kNativeStyle);

// Joins the non-empty parts with the separator and cleans the result; ""
// when all parts are empty. On Windows nothing is added after a part that
// ends in a separator, whose leading separators the next part then loses, or
// in a drive colon ("C:" and "f" give "C:f").
std::string Join(std::string_view a, std::string_view b,
                 PathStyle style = kNativeStyle);

// Whether `path` is absolute: on Windows it needs a volume and a separator
// after it (C:\x, \\h\s\x); \x and C:x are relative to the
// current drive or the drive's current directory.
bool IsAbs(std::string_view path, PathStyle style = kNativeStyle);

// `clean_base` joined with `clean_rel`, for operands already in cleaned form
// where `clean_rel` is relative and holds no "." or ".." element (a name, or
// names joined by the separator): the same text as Join, without re-cleaning.
std::string JoinClean(std::string_view clean_base, std::string_view clean_rel,
                      PathStyle style = kNativeStyle);

// The directory part of a cleaned path: everything before its last element,
// the root for an element right under it ("/", C:\, \\h\s\), "."
// for a single relative element (after a drive: "C:.").
std::string ParentOf(std::string_view clean_path,
                     PathStyle style = kNativeStyle);

// --- Entries (backend) ---

// What examining an entry tells.
struct FileInfo {
  uint32_t mode = 0;  // permission bits (mode & 07777)
  bool is_dir = false;
  bool is_link = false;
  bool is_regular = false;
  uint64_t dev = 0;  // file identity: device and inode (Win32: volume
  uint64_t ino = 0;  // serial number and file index)
  uint64_t size = 0;
  uint64_t nlink =
      1;  // names of the file: above 1, other paths reach its bytes
  // The root of a mount (a bind mount of a directory or a file, a mounted
  // volume): another name of what is mounted there. Told by Fstat on POSIX
  // (Linux 5.8 and later); always false on Win32, which shows a mounted
  // volume as a reparse point (a link).
  bool mount_root = false;

  bool SameFile(const FileInfo& other) const {
    return dev == other.dev && ino == other.ino;
  }
};

// Status of `path`, links followed. A missing entry (ENOENT, ENOTDIR) is an
// Error of kind kNotFound; operation word "stat" (Win32: the call that
// failed, "CreateFile" as a rule).
Result<FileInfo> Stat(const std::string& path);

// Status of `path` itself, links not followed; operation word "lstat" (Win32:
// the call that failed, "CreateFile" as a rule).
Result<FileInfo> Lstat(const std::string& path);

// The content of the file at `path`, read until its end or until `max_bytes`
// bytes are in hand, whichever comes first: a caller that must refuse longer
// files passes its limit plus one and checks the size, and an endless source
// (a device, a pipe) costs no more than that. Operation words "open" and
// "read".
Result<std::string> ReadFile(const std::string& path,
                             size_t max_bytes = static_cast<size_t>(-1));

// The working directory; operation word "getwd".
Result<std::string> Getwd();

// `path` made absolute against the working directory (on Windows: by the
// system's own rules, operation word "FullPath"), then cleaned.
Result<std::string> Abs(std::string_view path);

#ifdef _WIN32
// The system's text for Win32 error `code`: US English, else the default
// language, else "winapi error #<code>"; the trailing line break removed.
std::string SystemText(uint32_t code);
#endif

// The native handle of an open directory or file: a descriptor on POSIX, a
// HANDLE on Win32. Nothing open is -1 on both (INVALID_HANDLE_VALUE).
inline constexpr intptr_t kNoHandle = -1;

// --- Directories (MkdirAll and DirChain in fs.cpp, the rest in the backend)
// ---

// The failure a file standing in the way of a directory gives: operation word
// `op`, `path`, and the system's text for path-not-found (ENOTDIR's on POSIX,
// code 3's on Win32).
Error PathNotFound(std::string op, const std::string& path);

// The failure for a destination entry that is a link whose target does not
// exist: operation word `op`, `path`, "the link's target does not exist".
// Nothing is ever made through such a link: it would appear wherever the link
// points, the source included.
Error DanglingLink(std::string op, const std::string& path);

// Whether Fstat tells a mount root (FileInfo::mount_root). Where it does not
// (Win32: Wine shows a Linux bind mount as an ordinary entry), nothing but
// its identity tells that an entry is another name of one elsewhere.
inline constexpr bool kMountsShown = kNativeStyle != PathStyle::kWindows;

// An open native handle, owned: closed by Close or the destructor, failures
// to close ignored. Move-only. Dir and File each hold one.
class Handle {
 public:
  Handle() = default;
  explicit Handle(intptr_t native) : native_(native) {}
  ~Handle() { Close(); }
  Handle(Handle&& other) noexcept
      : native_(std::exchange(other.native_, kNoHandle)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Close();
      native_ = std::exchange(other.native_, kNoHandle);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool IsOpen() const { return native_ != kNoHandle; }
  intptr_t Native() const { return native_; }
  void Close();

 private:
  intptr_t native_ = kNoHandle;
};

// An open directory, used as the base that operations on its entries resolve
// names against, so a deep tree is not walked from the top for every file.
// Move-only; released by Close or the destructor. A Dir that holds nothing is
// valid to pass around: operations through it go by path instead.
class Dir {
 public:
  Dir() = default;

  bool IsOpen() const { return handle_.IsOpen(); }
  // Whether a file created here with 0666 gets exactly NewFileMode(): no
  // inherited access list changes it. Known only for directories that
  // MakeDirAt and MkdirAll open.
  bool PlainCreateMode() const { return plain_create_mode_; }
  intptr_t Native() const { return handle_.Native(); }
  void Close() { handle_.Close(); }

 private:
  friend class DirAccess;
  Handle handle_;
  bool plain_create_mode_ = false;
};

// The name that stands for an open directory itself in an At on it ("." on
// POSIX; none on Win32, where an open relative to a handle without a name
// opens what the handle is).
inline constexpr const char* kThisDir =
    kNativeStyle == PathStyle::kWindows ? "" : ".";

// Where an operation acts: the entry `name` of the open directory `dir`, or,
// when there is no open directory, `path`. Either way failures name `path`.
// `name` is the last element of `path` (or kThisDir); both live as long as
// the At, which is why a temporary path is refused.
// POSIX resolves every operation below through `dir`. So does Win32 for
// MakeDirAt, OpenDest and OpenDir; its Lstat and OpenSource, which only ever
// look at the source, go by `path`.
struct At {
  explicit At(const std::string& full_path) : path(full_path) {}
  explicit At(std::string&&) = delete;
  At(const Dir& base, const char* entry, const std::string& full_path)
      : dir(base.IsOpen() ? &base : nullptr), name(entry), path(full_path) {}
  At(const Dir&, const char*, std::string&&) = delete;

  const Dir* dir = nullptr;
  const char* name = nullptr;
  const std::string& path;
};

// Status of the open directory `d`: its identity, and on POSIX whether it is
// a mount root. Operation word "stat" (Win32: "GetFileInformationByHandle" or
// "GetFileInformationByHandleEx", the call that failed).
Result<FileInfo> Fstat(const Dir& d, const std::string& path);

// The file index of the open directory `d`, where the system tells it without
// the rest of its identity for less (Win32: without the volume's serial
// number, which Wine fetches from another process, some half a millisecond
// each); nothing where it does not (POSIX: Fstat tells all in one call) or
// cannot.
std::optional<uint64_t> IndexWithoutVolume(const Dir& d);

// Status of the entry at `at` itself, links not followed; operation word
// "lstat" (Win32: the call that failed, "CreateFile" as a rule).
Result<FileInfo> Lstat(const At& at);

// How MakeDirAt found the destination directory it opened.
enum class DirFound {
  kCreated,      // made by this call
  kExisting,     // a directory entry that was there
  kThroughLink,  // a symbolic link (Win32: or junction) to a directory
};

// A directory opened as a base by MakeDirAt, and how it was found.
struct OpenedDir {
  Dir dir;
  DirFound found = DirFound::kCreated;
};

// Creates directory `at` requesting `perm` (reduced by the umask on POSIX,
// ignored on Win32), or finds it there, and opens it as a base, in one step
// relative to `at.dir`, which must be open: the handle is the directory the
// entry named at that moment, whatever becomes of the entry afterwards.
// Nothing goes by path and nothing is made through a link: a link there is
// followed only to open the directory it leads to, whose identity the
// caller checks (Fstat) before writing into it. Failures name `at.path`:
// "mkdir" with the system's text when making the entry fails, PathNotFound
// when something other than a directory stands there, DanglingLink("mkdir")
// for a link that leads nowhere, and "open" with the system's text when
// opening the entry fails (Win32: "mkdir" for both, one call doing both).
Result<OpenedDir> MakeDirAt(const At& at, uint32_t perm);

// Called by MkdirAll with each directory of the way it opened but did not
// make, and its path, before anything is made in it; an error ends MkdirAll.
using DirCheck =
    std::function<Result<void>(const OpenedDir& dir, const std::string& path)>;

// Creates directory `path` and its missing parents, each requesting `perm`,
// and opens it as a base. A path that already names a directory (links
// followed) changes nothing; one that names anything else fails with
// PathNotFound("mkdir", path). Parents come first, and a creation that fails
// because the entry has meanwhile become a directory is success. Failures
// name the directory whose creation failed, as a prefix of `path` as written.
// Only the deepest directory of the way that exists is opened by its path,
// links followed as the configuration means them; everything below it is
// made and opened by MakeDirAt through its parent's handle. `check`, when
// set, sees that deepest directory and every later one not made by this call.
Result<OpenedDir> MkdirAll(const std::string& path, uint32_t perm,
                           const DirCheck& check = nullptr);

// Whether a directory lies in a tree, as the file system's own links to
// parents ("..") tell it.
enum class Within {
  kYes,
  kNo,
  // The ".." links do not settle it: a mount on the way up from either
  // directory or below the tree's top joins trees that they do not show (the
  // directory may be a source directory under another name).
  kMountOnTheWay,
  // The system keeps no ".." links a handle can follow (Win32).
  kUnknown,
};

// The tree under an open directory, as far as it can be known without
// walking it: the way up from its top, and whether anything is mounted in it.
class Tree {
 public:
  // The tree under the directory at `path`, its last element not followed;
  // operation word "open" (Win32: "CreateFile"), or "stat" for examining it.
  static Result<Tree> Open(const std::string& path);

  const Dir& Top() const { return top_; }
  // Whether the open directory `d` is the top or lies below it. Failures
  // name `path`, `d`'s path, operation word "open" or "stat".
  Result<Within> Holds(const Dir& d, const std::string& path) const;

 private:
  struct Step {
    uint64_t dev = 0;
    uint64_t ino = 0;
    bool mount_root = false;
  };
  // The steps from `d` up to the root of the file-system hierarchy, or
  // nothing when a mount root on them cannot be told.
  static Result<std::optional<std::vector<Step>>> wayUp(
      const Dir& d, const std::string& path);
  static bool mountedBelow(const Dir& top);

  Dir top_;
  std::optional<std::vector<Step>> way_up_;  // nothing: Holds cannot tell
  bool mounted_below_ = true;
};

// Opens the directory `name` of the open directory `parent` again as a base,
// not following a link in `name` unless `follow`; operation word "open" with
// `path`. Without `parent` (Dir holding nothing), `path` is opened.
enum class Follow { kNo, kYes };
Result<Dir> ReopenAt(const Dir& parent, const char* name,
                     const std::string& path, Follow follow);

// Opens the parent of the open directory `child` as a base, where the system
// can ("..": POSIX); otherwise, or on failure, nothing, and the caller goes
// down from an ancestor instead. (Win32 has no such link to follow.)
std::optional<Dir> OpenParent(const Dir& child);

// Open directories one chain (below) holds at most. The mirroring keeps three
// chains at once: the walk of the source, the destination's directories and
// the guard's own walk of the source. With one directory more being opened in
// each and one file open for reading and one for writing, a run stays within
// 16 descriptors (the three standard streams included) whatever the depth.
inline constexpr size_t kHeldDirs = 3;

// A chain of open directories from a root down, by depth, holding at most a
// fixed number of handles whatever its length: beyond them, the shallowest
// held directory below the root is closed (its identity kept), and reached
// again when needed from its child (OpenParent) or from the deepest held
// ancestor, name by name, never following a link that was not one on the way
// down; each reopened directory must have the identity it had.
class DirChain {
 public:
  explicit DirChain(size_t held) : held_(held < 3 ? 3 : held) {}

  size_t Depth() const { return levels_.size(); }
  // Adds `dir`, found as `name` in the deepest directory (anything for the
  // root), `through_link` when `name` was a link there.
  Result<void> Push(Dir dir, std::string name, bool through_link,
                    const std::string& path);
  // Drops the deepest directory.
  void Pop();
  // The deepest directory, open, reopened if it was closed; `path` names it
  // in failures.
  Result<const Dir*> Top(const std::string& path);

 private:
  // Closes the shallowest held directory below the root but `keep`.
  Result<void> evictOne(const std::string& path, size_t keep);

  struct Level {
    std::string name;
    Dir dir;
    bool through_link = false;
    bool id_known = false;
    FileInfo id;
  };
  std::vector<Level> levels_;
  size_t held_;
  size_t open_count_ = 0;
};

// The names in a directory, "." and ".." left out: one block of
// NUL-terminated texts, so a huge directory costs little more than its names.
// Beside a name may stand the entry's status as the listing told it.
class Names {
 public:
  size_t size() const { return offsets_.size(); }
  // NUL-terminated; valid until the next Add.
  const char* operator[](size_t i) const { return blob_.data() + offsets_[i]; }
  // The status the listing told for name `i`, or null.
  const FileInfo* Info(size_t i) const {
    return i < infos_.size() && infos_[i] ? &*infos_[i] : nullptr;
  }
  void Add(std::string_view name);
  void Add(std::string_view name, const FileInfo& info);
  // Ascending by the bytes of the names ('Z' before 'a').
  void Sort();

 private:
  void appendName(std::string_view name);

  std::string blob_;
  std::vector<size_t> offsets_;
  // Empty while no name has a status; else one per name.
  std::vector<std::optional<FileInfo>> infos_;
};

// Opens the directory at `at` for listing (its last element not followed when
// it goes through `at.dir`); operation word "open".
Result<Dir> OpenDir(const At& at);

// Reads all names of the open directory `dir`, whose own status is
// `dir_info`, into `names`, unsorted; operation word "readdir" with `path`.
// Where the listing tells all that Lstat would of an entry, its link count
// aside, the status goes beside the name (Win32: for a directory or a
// non-empty regular file that is no link, on the directory's volume; POSIX:
// never).
Result<void> ReadNames(const Dir& dir, const std::string& path,
                       const FileInfo& dir_info, Names& names);

// --- The tree walk (fs.cpp) ---

// What the walk reports for one entry.
struct WalkEntry {
  // The entry path: the root as given to Walk, every other entry its parent's
  // cleaned path joined with its name.
  const std::string& path;
  // The names between the root and the entry, joined by kSeparator; "" for
  // the root.
  std::string_view rel;
  // The entry's name, the last of `rel`, NUL-terminated; "" for the root.
  const char* name;
  // The number of names in `rel`: 0 for the root, 1 for its entries.
  size_t depth;
  // The entry examined without following links; null when that failed. For
  // an entry whose status came with the listing (see ReadNames), the link
  // count is left at 1.
  const FileInfo* info;
  // The failure of examining the entry, or of opening or listing a directory;
  // null when there was none.
  const Error* err;
  // Where the entry is, for operations on it.
  const At& at;
};

// Called once per entry; an error ends the walk and is its result.
using WalkFunc = std::function<Result<void>(const WalkEntry&)>;

// Walks the tree under `root` depth first, links not followed:
// - the root is examined first; when that fails, `fn` gets the root with the
//   failure and its result ends the walk;
// - an entry that is not a directory is reported once, with its information;
// - a directory is listed first and its names sorted by bytes; then it is
//   reported, with the failure of opening or listing it if there was one;
//   after such a failure, or an error from `fn`, the walk goes no deeper there
//   and returns `fn`'s result;
// - then its children in sorted order: each is examined (unless the listing
//   told its status), and when that fails `fn` gets its path with the
//   failure (an error ends the walk), else it is walked by these same rules.
// A directory's names are held only while its entries are walked. The walk
// keeps its own stack, so no depth exhausts the thread's, and holds a fixed
// number of directory handles whatever the depth (see DirChain).
Result<void> Walk(const std::string& root, const WalkFunc& fn);

// --- Files (backend) ---

// An open file. Move-only; released by Close or the destructor, failures to
// release ignored.
class File {
 public:
  File() = default;

  // Whether OpenDest made the file (it did not exist before).
  bool Created() const { return created_; }
  // Whether OpenDest found a symbolic link at its path and opened what it
  // leads to.
  bool ThroughLink() const { return through_link_; }
  intptr_t Native() const { return handle_.Native(); }
  void Close() { handle_.Close(); }

 private:
  friend class FileAccess;
  Handle handle_;
  bool created_ = false;
  bool through_link_ = false;
  // The file's permission bits where known, so SetMode can skip a change that
  // is already right.
  bool mode_known_ = false;
  uint32_t mode_ = 0;
};

// The permission bits of a file created with 0666 in a directory without an
// inherited access list: 0666 less the umask on POSIX.
uint32_t NewFileMode();

// Opens the file at `at` for reading (links followed; a directory opens too,
// and so does a pipe without a writer, which then reads as empty); operation
// word "open".
Result<File> OpenSource(const At& at);

// What the caller expects at a destination path: a directory made by this
// run holds no files yet, one that was there most likely holds the file
// again.
enum class Expect { kNew, kExisting };

// Opens the file at `at` for reading and writing, creating it requesting 0666
// when it is missing, relative to `at.dir` when there is one. Only a new entry
// is ever made: an existing one is opened as it is, a link there is followed
// to an existing file only (File::ThroughLink), and a link whose target does
// not exist fails with DanglingLink("open"). An existing file is not emptied:
// the caller checks its identity (SameFile) and kind (Fstat), writes it from
// its start and then cuts it (CutAt). Opening an existing entry never waits
// (a pipe, a device). `expect` only picks which of making and opening is
// tried first, so that the usual case costs one call; the outcome is the
// same either way. Operation word "open"; a directory in the way gives the
// system's "is a directory" text (Win32: our own), an entry that cannot be
// opened as a file at all (a socket) NotRegularFile's.
Result<File> OpenDest(const At& at, Expect expect = Expect::kNew);

// The failure for a destination that exists and is neither a regular file
// nor a directory: operation word "open", `path`, "not a regular file".
Error NotRegularFile(const std::string& path);

// How much of an open file's identity Fstat asks for.
enum class Identity {
  kWhole,
  // dev left at 0 on Win32, where asking for the volume's serial number
  // costs more than the rest: Wine fetches it from another process. ino is
  // the file index there, which costs little. POSIX gives the identity
  // anyway.
  kLeftOut,
};

// Status of the open file `f` (identity, size, mode, whether it is a mount
// root); operation word "open", since it belongs to opening. Remembers the
// mode for SetMode.
Result<FileInfo> Fstat(File& f, const std::string& path,
                       Identity identity = Identity::kWhole);

// Whether the open files `a` and `b` are one file: whether Fstat gives them
// one identity. `a` has been examined by Fstat as `a_info`, with either
// Identity. On Win32 the file indexes are compared first and the volumes only
// when those match. `b_seen`, when given, is what examining `b`'s path told
// just before it was opened; where that holds the identity (POSIX), it stands
// for `b`'s own, so a swap of the entry in between goes unseen: callers pass
// it only where that can do no harm. Failures as Fstat's.
Result<bool> SameFile(File& a, const FileInfo& a_info,
                      const std::string& a_path, File& b,
                      const std::string& b_path,
                      const FileInfo* b_seen = nullptr);

// Cuts the open file `f` to `size` bytes: the end of an existing file
// rewritten from its start. Operation word "write" (the cut completes the
// writing).
Result<void> CutAt(File& f, uint64_t size, const std::string& path);

// Copies all bytes from the current offset of `src` to the end of the file to
// `dst`, until the source reports its end: in the kernel where it can, else
// through one 32 KiB buffer. `size_hint` is the size the source had when it
// was examined (-1 when unknown); a kernel copy that stops short exactly there
// counts as having met the end. The number of bytes written, or a failure
// that reads "read <src_path>: ..." or "write <dst_path>: ...".
Result<uint64_t> CopyData(File& src, const std::string& src_path, File& dst,
                          const std::string& dst_path, int64_t size_hint = -1);

// Sets the permission bits of the open file `f` to `perm` (Win32: only the
// read-only attribute, from the owner-write bit); nothing is changed when they
// are known to be so already. Operation word "chmod".
Result<void> SetMode(File& f, uint32_t perm, const std::string& path);

}  // namespace fs
