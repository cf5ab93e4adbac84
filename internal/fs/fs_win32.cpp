#include "fs/fs.hpp"

#include <windows.h>   // CreateFileW, FindFirstFileExW, FormatMessageW, ...
#include <winternl.h>  // NtQueryInformationFile, FILE_INTERNAL_INFORMATION

#include <algorithm>  // std::min
#include <memory>     // unique_ptr
#include <optional>
#include <string>
#include <tuple>    // tie
#include <utility>  // pair

#include "base/wide.hpp"
#include "fs/backend.hpp"

namespace fs {
namespace {

// --- Texts ---

using base::Narrow;
using base::Widen;

// The name the system is given for `path`. Paths longer than the old limit
// of 260 characters (248 for a directory to be created) go in the long form
// that begins with \\?\ and takes no relative paths, no '/' and no "." or
// "..": the system makes the full path first. Everything else goes as
// written.
std::wstring sysPath(const std::string& path) {
  std::wstring w = Widen(path);
  constexpr size_t kShortLimit = 240;
  if (w.size() < kShortLimit || w.rfind(LR"(\\?\)", 0) == 0) {
    return w;
  }
  const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
  if (n == 0) {
    return w;
  }
  std::wstring full(n, L'\0');
  const DWORD got = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
  if (got == 0 || got >= n) {
    return w;
  }
  full.resize(got);
  if (full.rfind(LR"(\\.\)", 0) == 0) {
    return full;
  }
  if (full.rfind(LR"(\\)", 0) == 0) {
    return LR"(\\?\UNC\)" + full.substr(2);
  }
  return LR"(\\?\)" + full;
}

// A path holding a NUL byte never reaches the system, which would take it
// as cut short there.
bool hasNul(const std::string& path) {
  return path.find('\0') != std::string::npos;
}

bool isMissing(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
         code == ERROR_BAD_NETPATH;
}

Error sysError(std::string op, const std::string& path, DWORD code) {
  Error e;
  e.op = std::move(op);
  e.path = path;
  e.message = SystemText(code);
  if (isMissing(code)) {
    e.kind = base::ErrorKind::kNotFound;
  }
  return e;
}

Error lastError(std::string op, const std::string& path) {
  return sysError(std::move(op), path, GetLastError());
}

// A text the system writes into a caller's buffer, asked for with the
// buffer's size and answering with the size it needs when that is more: the
// buffer grows until the whole text fits. Nothing on failure.
template <typename Call>
std::optional<std::wstring> grownText(Call call) {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = call(buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) {
      return std::nullopt;
    }
    if (n < buf.size()) {
      buf.resize(n);
      return buf;
    }
    buf.resize(static_cast<size_t>(n) + 1);
  }
}

// Whether the open handle `h` has the full form of `name` as its final path:
// no link on the way (letter case aside). What cannot be told counts as
// reached through a link, so that the guard is asked.
bool sameFinalPath(HANDLE h, const std::wstring& name) {
  const auto final_path = grownText([&](wchar_t* buf, DWORD size) {
    return GetFinalPathNameByHandleW(h, buf, size, FILE_NAME_NORMALIZED);
  });
  const auto full = grownText([&](wchar_t* buf, DWORD size) {
    return GetFullPathNameW(name.c_str(), size, buf, nullptr);
  });
  if (!final_path || !full) {
    return false;
  }
  auto plain = [](std::wstring_view p) -> std::wstring {
    if (p.rfind(LR"(\\?\UNC\)", 0) == 0) {
      return LR"(\\)" + std::wstring(p.substr(8));
    }
    if (p.rfind(LR"(\\?\)", 0) == 0) {
      return std::wstring(p.substr(4));
    }
    return std::wstring(p);
  };
  const std::wstring a = plain(*final_path);
  const std::wstring b = plain(*full);
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// --- Entries ---

constexpr DWORD kShareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool isLinkTag(DWORD attrs, DWORD tag) {
  // Symbolic links and junctions. A reparse point without a tag is no valid
  // Windows state, but is how Wine shows a Linux link to a directory: a link
  // too, so that the walk does not follow it.
  return (attrs & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
         (tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT ||
          tag == 0);
}

// The mode word from the attributes: the read-only attribute alone sets the
// permission bits; a directory adds 0111.
uint32_t modeOf(DWORD attrs, bool is_dir) {
  const uint32_t mode = (attrs & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
  return is_dir ? mode | 0111 : mode;
}

FileInfo infoOf(const BY_HANDLE_FILE_INFORMATION& fi, bool is_link,
                DWORD file_type) {
  FileInfo info;
  const DWORD attrs = fi.dwFileAttributes;
  info.is_link = is_link;
  info.is_dir = !is_link && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.is_regular = !is_link && !info.is_dir && file_type == FILE_TYPE_DISK;
  info.mode = modeOf(attrs, info.is_dir);
  info.dev = fi.dwVolumeSerialNumber;
  info.ino =
      (static_cast<uint64_t>(fi.nFileIndexHigh) << 32) | fi.nFileIndexLow;
  info.size = (static_cast<uint64_t>(fi.nFileSizeHigh) << 32) | fi.nFileSizeLow;
  info.nlink = fi.nNumberOfLinks;
  return info;
}

// Examines the open handle `h`; `link_allowed` when it was opened without
// following a link. Failures name `path` with the call that failed.
Result<FileInfo> infoOfHandle(HANDLE h, const std::string& path,
                              bool link_allowed) {
  BY_HANDLE_FILE_INFORMATION fi{};
  if (!GetFileInformationByHandle(h, &fi)) {
    return lastError("GetFileInformationByHandle", path);
  }
  bool is_link = false;
  if (link_allowed &&
      (fi.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag,
                                      sizeof tag)) {
      return lastError("GetFileInformationByHandleEx", path);
    }
    is_link = isLinkTag(fi.dwFileAttributes, tag.ReparseTag);
  }
  SetLastError(ERROR_SUCCESS);
  const DWORD type = GetFileType(h);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != ERROR_SUCCESS) {
    return lastError("GetFileType", path);
  }
  return infoOf(fi, is_link, type);
}

// Examines the open handle `h` as infoOfHandle does, links aside, but
// without its identity (dev and ino left at 0): the queries for attributes,
// size and link count leave the volume alone.
Result<FileInfo> statusOfHandle(HANDLE h, const std::string& path) {
  FILE_BASIC_INFO basic{};
  FILE_STANDARD_INFO standard{};
  if (!GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) ||
      !GetFileInformationByHandleEx(h, FileStandardInfo, &standard,
                                    sizeof standard)) {
    return lastError("GetFileInformationByHandleEx", path);
  }
  SetLastError(ERROR_SUCCESS);
  const DWORD type = GetFileType(h);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != ERROR_SUCCESS) {
    return lastError("GetFileType", path);
  }
  FileInfo info;
  info.is_dir = (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  info.is_regular = !info.is_dir && type == FILE_TYPE_DISK;
  info.mode = modeOf(basic.FileAttributes, info.is_dir);
  info.size = static_cast<uint64_t>(standard.EndOfFile.QuadPart);
  info.nlink = standard.NumberOfLinks;
  return info;
}

// The file index of the open handle `h`, the part of its identity that
// GetFileInformationByHandle gives as nFileIndexHigh/Low, without the
// volume's serial number that call asks for too: Wine fetches that from
// another process, some half a millisecond each. Nothing when the system
// does not tell.
std::optional<uint64_t> fileIndexOf(HANDLE h) {
  // Looked up rather than imported: ntdll is in every process, and the
  // executable keeps to its two imports.
  using Query = decltype(&NtQueryInformationFile);
  static const auto query =
      reinterpret_cast<Query>(reinterpret_cast<void (*)()>(GetProcAddress(
          GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  IO_STATUS_BLOCK io{};
  FILE_INTERNAL_INFORMATION internal{};
  if (query == nullptr ||
      query(h, &io, &internal, sizeof internal, FileInternalInformation) < 0) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(internal.IndexNumber.QuadPart);
}

// An entry opened relative to an open directory, as NtCreateFile does it
// with a root directory handle: the name is looked up in that directory,
// whatever its path has become; no name opens that directory itself.
// `handle` is INVALID_HANDLE_VALUE on failure, with the Win32 code in `code`
// and the system's own status in `status`; `created` says whether the open
// made it.
struct OpenedAt {
  HANDLE handle = INVALID_HANDLE_VALUE;
  bool created = false;
  DWORD code = ERROR_SUCCESS;
  NTSTATUS status = 0;
};

// NTSTATUS values that tell more than their Win32 codes: a directory where
// a file was asked for (ERROR_ACCESS_DENIED), and a file where a directory
// was (ERROR_DIRECTORY).
constexpr NTSTATUS kFileIsADirectory = static_cast<NTSTATUS>(0xC00000BAL);
constexpr NTSTATUS kNotADirectory = static_cast<NTSTATUS>(0xC0000103L);

OpenedAt openAt(HANDLE root, const std::string& name, ACCESS_MASK access,
                ULONG share, ULONG disposition, ULONG options) {
  // Looked up rather than imported, as NtQueryInformationFile is.
  using Create = decltype(&NtCreateFile);
  using ToDos = decltype(&RtlNtStatusToDosError);
  static const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  static const auto create = reinterpret_cast<Create>(
      reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "NtCreateFile")));
  static const auto to_dos =
      reinterpret_cast<ToDos>(reinterpret_cast<void (*)()>(
          GetProcAddress(ntdll, "RtlNtStatusToDosError")));
  OpenedAt out;
  std::wstring w = Widen(name);
  if (create == nullptr || to_dos == nullptr ||
      w.size() * sizeof(wchar_t) > 0xFFFE) {
    out.code = ERROR_INVALID_FUNCTION;
    return out;
  }
  UNICODE_STRING uname;
  uname.Buffer = w.data();
  uname.Length = static_cast<USHORT>(w.size() * sizeof(wchar_t));
  uname.MaximumLength = uname.Length;
  OBJECT_ATTRIBUTES oa;
  InitializeObjectAttributes(&oa, &uname, OBJ_CASE_INSENSITIVE, root, nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE h = nullptr;
  const NTSTATUS status = create(
      &h, access | SYNCHRONIZE, &oa, &io, nullptr, FILE_ATTRIBUTE_NORMAL, share,
      disposition, options | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  if (status < 0) {
    out.code = to_dos(status);
    out.status = status;
    return out;
  }
  out.handle = h;
  out.created = io.Information == FILE_CREATED;
  return out;
}

// Rights asked for a directory opened only as a base.
constexpr ACCESS_MASK kBaseAccess = FILE_READ_ATTRIBUTES | FILE_TRAVERSE;

Result<FileInfo> statPath(const std::string& path, bool follow) {
  if (path.empty()) {
    return sysError("Stat", path, ERROR_PATH_NOT_FOUND);
  }
  if (hasNul(path)) {
    return sysError("CreateFile", path, ERROR_INVALID_NAME);
  }
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  // No access asked for: examining an entry needs no right to read it.
  HANDLE h = CreateFileW(sysPath(path).c_str(), 0, kShareAll, nullptr,
                         OPEN_EXISTING, flags, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("CreateFile", path);
  }
  auto info = infoOfHandle(h, path, !follow);
  CloseHandle(h);
  if (info && !follow && info->is_dir) {
    // Wine opens a Linux link to a directory as the directory itself and
    // shows the reparse point only to the query by name. A link taken for a
    // directory would be walked, and a link to an ancestor without end.
    WIN32_FIND_DATAW fd;
    HANDLE find = FindFirstFileExW(sysPath(path).c_str(), FindExInfoBasic, &fd,
                                   FindExSearchNameMatch, nullptr, 0);
    if (find != INVALID_HANDLE_VALUE) {
      FindClose(find);
      // The reparse tag of a listed entry is in dwReserved0.
      if (isLinkTag(fd.dwFileAttributes, fd.dwReserved0)) {
        info->is_link = true;
        info->is_dir = false;
        info->is_regular = false;
        info->mode &= ~0111u;
      }
    }
  }
  return info;
}

HANDLE handleOf(intptr_t native) {
  return reinterpret_cast<HANDLE>(native);
}

intptr_t nativeOf(HANDLE h) {
  return reinterpret_cast<intptr_t>(h);
}

// New files get the attributes the creation asks for; access lists do not
// show in the read-only state.
Dir dirOf(HANDLE h) {
  return DirAccess::Make(nativeOf(h), CreateMode::kPlain);
}

// Whether the entry opened as `h` with FILE_OPEN_REPARSE_POINT is a link (a
// symbolic link or a junction), opened as itself: its reparse tag says so.
bool isLinkByTag(HANDLE h) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  return GetFileInformationByHandleEx(h, FileAttributeTagInfo, &tag,
                                      sizeof tag) &&
         (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
         isLinkTag(tag.FileAttributes, tag.ReparseTag);
}

// An entry opened relative to `parent` that may be a link, for making or
// opening what is there: a link opens as itself (FILE_OPEN_REPARSE_POINT),
// so that nothing is ever made through one, and is then opened again,
// followed, only for what exists where it leads. Wine opens a Linux link as
// what it leads to whatever the options say; its final path tells it then.
// `through_link` says whether the handle was reached through a link.
struct OpenedEntry {
  OpenedAt opened;
  bool through_link = false;
  bool dangling = false;  // a link whose target does not exist
};

OpenedEntry openEntry(HANDLE parent, const At& at, ACCESS_MASK access,
                      ULONG share, ULONG disposition, ULONG options) {
  OpenedEntry out;
  out.opened = openAt(parent, at.name, access, share, disposition,
                      options | FILE_OPEN_REPARSE_POINT);
  if (out.opened.handle == INVALID_HANDLE_VALUE || out.opened.created) {
    return out;
  }
  if (isLinkByTag(out.opened.handle)) {
    CloseHandle(out.opened.handle);
    out.opened = openAt(parent, at.name, access, share, FILE_OPEN, options);
    out.through_link = true;
    out.dangling =
        out.opened.handle == INVALID_HANDLE_VALUE && isMissing(out.opened.code);
    return out;
  }
  out.through_link = !sameFinalPath(out.opened.handle, sysPath(at.path));
  return out;
}

}  // namespace

std::string SystemText(uint32_t code) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  wchar_t buf[512];
  DWORD n = FormatMessageW(kFlags, nullptr, code,
                           MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), buf,
                           static_cast<DWORD>(std::size(buf)), nullptr);
  if (n == 0) {
    n = FormatMessageW(kFlags, nullptr, code, 0, buf,
                       static_cast<DWORD>(std::size(buf)), nullptr);
  }
  if (n == 0) {
    return "winapi error #" + std::to_string(code);
  }
  while (n > 0 && (buf[n - 1] == L'\n' || buf[n - 1] == L'\r')) {
    --n;
  }
  return Narrow(std::wstring_view(buf, n));
}

Result<FileInfo> Stat(const std::string& path) {
  return statPath(path, true);
}

Result<FileInfo> Lstat(const std::string& path) {
  return statPath(path, false);
}

Result<FileInfo> Lstat(const At& at) {
  return statPath(at.path, false);
}

Result<std::string> ReadFile(const std::string& path, size_t max_bytes) {
  if (hasNul(path)) {
    return sysError("open", path, ERROR_INVALID_NAME);
  }
  HANDLE h = CreateFileW(sysPath(path).c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("open", path);
  }
  // Closes `h` on every way out.
  const File file =
      FileAccess::Make(nativeOf(h), Origin::kExisting, std::nullopt);
  std::string data;
  char buf[65536];
  while (data.size() < max_bytes) {
    DWORD n = 0;
    const DWORD want = static_cast<DWORD>(
        std::min<size_t>(sizeof buf, max_bytes - data.size()));
    if (!::ReadFile(h, buf, want, &n, nullptr)) {
      return lastError("read", path);
    }
    if (n == 0) {
      break;
    }
    data.append(buf, n);
  }
  return data;
}

Result<std::string> Getwd() {
  const DWORD n = GetCurrentDirectoryW(0, nullptr);
  std::wstring buf(n, L'\0');
  const DWORD got = n == 0 ? 0 : GetCurrentDirectoryW(n, buf.data());
  if (got == 0 || got >= n) {
    return lastError("getwd", ".");
  }
  buf.resize(got);
  return Narrow(buf);
}

Result<std::string> Abs(std::string_view path) {
  const std::string p = path.empty() ? std::string(".") : std::string(path);
  if (hasNul(p)) {
    return sysError("FullPath", p, ERROR_INVALID_NAME);
  }
  const std::wstring w = Widen(p);
  const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
  std::wstring full(n, L'\0');
  const DWORD got =
      n == 0 ? 0 : GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
  if (got == 0 || got >= n) {
    return lastError("FullPath", p);
  }
  full.resize(got);
  return Clean(Narrow(full));
}

// --- Directories ---

Error PathNotFound(std::string op, const std::string& path) {
  Error e = sysError(std::move(op), path, ERROR_PATH_NOT_FOUND);
  e.kind = base::ErrorKind::kOther;
  return e;
}

Result<PathBase> OpenPathBase(const std::string& path) {
  if (hasNul(path)) {
    return sysError("open", path, ERROR_INVALID_NAME);
  }
  HANDLE h = CreateFileW(sysPath(path).c_str(), kBaseAccess, kShareAll, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("open", path);
  }
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic)) {
    const DWORD code = GetLastError();
    CloseHandle(h);
    return sysError("open", path, code);
  }
  if ((basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    CloseHandle(h);
    return PathBase{};
  }
  return PathBase{dirOf(h), true};
}

Result<OpenedDir> MakeDirAt(const At& at, uint32_t) {
  if (hasNul(at.path)) {
    return sysError("mkdir", at.path, ERROR_INVALID_NAME);
  }
  // Made, or opened when it is there, in one step relative to the parent's
  // handle; made with the file system's defaults, so that a destination
  // directory never becomes read-only. The caller checks an existing
  // directory's identity before writing into it.
  const OpenedEntry e = openEntry(
      handleOf(at.dir->Native()), at, kBaseAccess, kShareAll, FILE_OPEN_IF,
      FILE_DIRECTORY_FILE | FILE_OPEN_FOR_BACKUP_INTENT);
  if (e.opened.handle == INVALID_HANDLE_VALUE) {
    if (e.dangling) {
      return DanglingLink("mkdir", at.path);
    }
    if (e.opened.status == kNotADirectory) {
      return PathNotFound("mkdir", at.path);
    }
    return sysError("mkdir", at.path, e.opened.code);
  }
  OpenedDir out;
  out.dir = dirOf(e.opened.handle);
  out.found = e.opened.created ? DirFound::kCreated
              : e.through_link ? DirFound::kThroughLink
                               : DirFound::kExisting;
  return out;
}

Result<Dir> ReopenAt(const Dir& parent, const char* name,
                     const std::string& path, Follow follow) {
  if (hasNul(path)) {
    return sysError("open", path, ERROR_INVALID_NAME);
  }
  if (parent.IsOpen()) {
    const OpenedAt o = openAt(
        handleOf(parent.Native()), name, kBaseAccess, kShareAll, FILE_OPEN,
        FILE_DIRECTORY_FILE | FILE_OPEN_FOR_BACKUP_INTENT |
            (follow == Follow::kNo ? FILE_OPEN_REPARSE_POINT : 0));
    if (o.handle == INVALID_HANDLE_VALUE) {
      return sysError("open", path, o.code);
    }
    return dirOf(o.handle);
  }
  HANDLE h = CreateFileW(
      sysPath(path).c_str(), kBaseAccess, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS |
          (follow == Follow::kNo ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
      nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("open", path);
  }
  return dirOf(h);
}

Result<Tree> Tree::Open(const std::string& path) {
  if (hasNul(path)) {
    return sysError("CreateFile", path, ERROR_INVALID_NAME);
  }
  HANDLE h = CreateFileW(
      sysPath(path).c_str(), kBaseAccess, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("CreateFile", path);
  }
  Tree tree;
  tree.top_ = dirOf(h);
  TAVRIN_TRY_ASSIGN(const FileInfo info, infoOfHandle(h, path, true));
  if (!info.is_dir) {
    return PathNotFound("open", path);
  }
  return tree;
}

Result<Within> Tree::Holds(const Dir&, const std::string&) const {
  // No handle leads to its parent here; the caller compares identities.
  return Within::kUnknown;
}

std::optional<Dir> OpenParent(const Dir&) {
  // No handle-relative ".." here: the chain goes down from an ancestor.
  return std::nullopt;
}

void Handle::Close() {
  if (native_ != kNoHandle) {
    CloseHandle(handleOf(native_));
    native_ = kNoHandle;
  }
}

Result<FileInfo> Fstat(const Dir& d, const std::string& path) {
  return infoOfHandle(handleOf(d.Native()), path, false);
}

std::optional<uint64_t> IndexWithoutVolume(const Dir& d) {
  return fileIndexOf(handleOf(d.Native()));
}

Result<Dir> OpenDir(const At& at) {
  if (hasNul(at.path)) {
    return sysError("open", at.path, ERROR_INVALID_NAME);
  }
  // Listed through this handle (ReadNames), which also keeps the directory
  // from going away meanwhile. Through a parent handle the entry was just
  // examined as a directory; if it has been swapped for a link since, the
  // link is not followed.
  if (at.dir != nullptr) {
    const OpenedAt o =
        openAt(handleOf(at.dir->Native()), at.name, FILE_LIST_DIRECTORY,
               kShareAll, FILE_OPEN,
               FILE_DIRECTORY_FILE | FILE_OPEN_FOR_BACKUP_INTENT |
                   FILE_OPEN_REPARSE_POINT);
    if (o.handle == INVALID_HANDLE_VALUE) {
      return sysError("open", at.path, o.code);
    }
    return dirOf(o.handle);
  }
  HANDLE h =
      CreateFileW(sysPath(at.path).c_str(), FILE_LIST_DIRECTORY, kShareAll,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("open", at.path);
  }
  return dirOf(h);
}

namespace {

// The status of the listed entry `e` of a directory whose own status is
// `dir_info`, where the listing tells all that Lstat would: for a directory
// or a regular file that is not empty. Everything else is left to Lstat:
// links (Wine shows a Linux link to a directory as the directory itself to a
// handle, but as a link here), entries without a file index (Wine gives none
// to an entry on another Linux file system, where the volume would differ),
// and empty files (Wine lists a Linux pipe, socket or device as an empty
// file; only a handle tells them apart). A volume mounted on a directory
// shows as a link.
std::optional<FileInfo> listedInfo(const FILE_ID_BOTH_DIR_INFO& e,
                                   const FileInfo& dir_info) {
  const DWORD attrs = e.FileAttributes;
  const bool is_dir = (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if ((attrs & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0 ||
      e.FileId.QuadPart == 0 || (!is_dir && e.EndOfFile.QuadPart <= 0)) {
    return std::nullopt;
  }
  FileInfo info;
  info.is_dir = is_dir;
  info.is_regular = !is_dir;
  info.mode = modeOf(attrs, is_dir);
  info.dev = dir_info.dev;
  info.ino = static_cast<uint64_t>(e.FileId.QuadPart);
  info.size = static_cast<uint64_t>(e.EndOfFile.QuadPart);
  return info;
}

}  // namespace

Result<void> ReadNames(const Dir& dir, const std::string& path,
                       const FileInfo& dir_info, Names& names) {
  // Through the handle OpenDir made, in batches whose entries carry their
  // attributes, size and file index too.
  constexpr DWORD kBufSize = 64 * 1024;
  std::unique_ptr<char[]> buf(new char[kBufSize]);
  for (bool first = true;; first = false) {
    if (!GetFileInformationByHandleEx(handleOf(dir.Native()),
                                      FileIdBothDirectoryInfo, buf.get(),
                                      kBufSize)) {
      const DWORD code = GetLastError();
      if (code == ERROR_NO_MORE_FILES ||
          (first && code == ERROR_FILE_NOT_FOUND)) {
        return {};  // the end, or nothing in it (not even "." and "..")
      }
      return sysError("readdir", path, code);
    }
    for (const char* at = buf.get();;) {
      const auto& e = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(at);
      const std::wstring_view name(e.FileName,
                                   e.FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") {
        if (const auto info = listedInfo(e, dir_info)) {
          names.Add(Narrow(name), *info);
        } else {
          names.Add(Narrow(name));
        }
      }
      if (e.NextEntryOffset == 0) {
        break;
      }
      at += e.NextEntryOffset;
    }
  }
}

// --- Files ---

uint32_t NewFileMode() {
  return 0666;
}

Result<File> OpenSource(const At& at) {
  if (hasNul(at.path)) {
    return sysError("open", at.path, ERROR_INVALID_NAME);
  }
  // Backup semantics: a directory opens too, and fails at its first read.
  HANDLE h = CreateFileW(
      sysPath(at.path).c_str(), GENERIC_READ,
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    return lastError("open", at.path);
  }
  return FileAccess::Make(nativeOf(h), Origin::kExisting, std::nullopt);
}

namespace {

Error isADirectory(const std::string& path) {
  Error e;
  e.op = "open";
  e.path = path;
  e.message = "is a directory";
  return e;
}

// OpenDest without a parent's handle: by path.
Result<std::pair<HANDLE, Route>> openDestByPath(const At& at, bool& created) {
  const std::wstring name = sysPath(at.path);
  constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE;
  constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE h = CreateFileW(name.c_str(), kAccess, kShare, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    created = true;
    return std::pair{h, Route::kDirect};
  }
  DWORD code = GetLastError();
  if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
    h = CreateFileW(name.c_str(), kAccess, kShare, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    code = GetLastError();
  }
  if (h == INVALID_HANDLE_VALUE) {
    if (code == ERROR_ACCESS_DENIED) {
      const DWORD attrs = GetFileAttributesW(name.c_str());
      if (attrs != INVALID_FILE_ATTRIBUTES &&
          (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return isADirectory(at.path);
      }
    }
    return sysError("open", at.path, code);
  }
  return std::pair{
      h, sameFinalPath(h, name) ? Route::kDirect : Route::kThroughLink};
}

}  // namespace

Result<File> OpenDest(const At& at, Expect) {
  if (hasNul(at.path)) {
    return sysError("open", at.path, ERROR_INVALID_NAME);
  }
  HANDLE h = INVALID_HANDLE_VALUE;
  Route route = Route::kDirect;
  if (at.dir == nullptr) {
    bool created = false;
    TAVRIN_TRY_ASSIGN(std::tie(h, route), openDestByPath(at, created));
    if (created) {
      return FileAccess::Make(nativeOf(h), Origin::kCreated, NewFileMode());
    }
  } else {
    // Through the parent's handle: the file lands in the directory that was
    // checked, whatever its path has become. Creation first: it tells a new
    // file from an existing one, an existing file is opened as it is, and it
    // never goes through a link.
    const HANDLE parent = handleOf(at.dir->Native());
    constexpr ACCESS_MASK kAccess = FILE_GENERIC_READ | FILE_GENERIC_WRITE;
    constexpr ULONG kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const OpenedAt made = openAt(parent, at.name, kAccess, kShare, FILE_CREATE,
                                 FILE_NON_DIRECTORY_FILE);
    if (made.handle != INVALID_HANDLE_VALUE) {
      return FileAccess::Make(nativeOf(made.handle), Origin::kCreated,
                              NewFileMode());
    }
    OpenedEntry e;
    if (made.code == ERROR_FILE_EXISTS || made.code == ERROR_ALREADY_EXISTS) {
      e = openEntry(parent, at, kAccess, kShare, FILE_OPEN,
                    FILE_NON_DIRECTORY_FILE);
      // Something was there a moment ago, and nothing opens now: (Wine
      // shows nothing else of) a link whose target does not exist.
      e.dangling = e.dangling || (e.opened.handle == INVALID_HANDLE_VALUE &&
                                  isMissing(e.opened.code));
    } else {
      e.opened = made;
    }
    if (e.opened.handle == INVALID_HANDLE_VALUE) {
      if (e.dangling) {
        return DanglingLink("open", at.path);
      }
      if (e.opened.status == kFileIsADirectory) {
        return isADirectory(at.path);
      }
      return sysError("open", at.path, e.opened.code);
    }
    h = e.opened.handle;
    route = e.through_link ? Route::kThroughLink : Route::kDirect;
  }
  // Overwriting a read-only, hidden or system file is refused by the system
  // when it empties the file on opening; opened without emptying, the same
  // refusal is ours to make. (Wine lets an administrator write a read-only
  // file.) Only the attributes are asked for: GetFileInformationByHandle
  // would ask for the volume's serial number too, which Wine fetches from
  // another process.
  FILE_BASIC_INFO basic{};
  if (GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic) &&
      (basic.FileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                               FILE_ATTRIBUTE_SYSTEM)) != 0) {
    CloseHandle(h);
    return sysError("open", at.path, ERROR_ACCESS_DENIED);
  }
  return FileAccess::Make(nativeOf(h), Origin::kExisting, std::nullopt, route);
}

Result<FileInfo> Fstat(File& f, const std::string& path, Identity identity) {
  HANDLE h = handleOf(f.Native());
  Result<FileInfo> info = identity == Identity::kLeftOut
                              ? statusOfHandle(h, path)
                              : infoOfHandle(h, path, false);
  if (info && identity == Identity::kLeftOut) {
    // The file index costs little, unlike the volume.
    info->ino = fileIndexOf(h).value_or(0);
  }
  if (!info && identity == Identity::kLeftOut) {
    // What the shorter way cannot tell fails as it always has.
    info = infoOfHandle(h, path, false);
  }
  if (!info) {
    Error e = info.error();
    e.op = "open";
    return e;
  }
  FileAccess::SetMode(f, info->mode);
  return info;
}

Result<bool> SameFile(File& a, const FileInfo&, const std::string& a_path,
                      File& b, const std::string& b_path, const FileInfo*) {
  // Another file index is another file, on whatever volume.
  const auto a_index = fileIndexOf(handleOf(a.Native()));
  const auto b_index = fileIndexOf(handleOf(b.Native()));
  if (a_index && b_index && *a_index != *b_index) {
    return false;
  }
  TAVRIN_TRY_ASSIGN(const auto a_info, Fstat(a, a_path));
  TAVRIN_TRY_ASSIGN(const auto b_info, Fstat(b, b_path));
  return a_info.SameFile(b_info);
}

Result<void> CutAt(File& f, uint64_t size, const std::string& path) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
  if (!SetFileInformationByHandle(handleOf(f.Native()), FileEndOfFileInfo, &end,
                                  sizeof end)) {
    return lastError("write", path);
  }
  return {};
}

Result<uint64_t> CopyData(File& src, const std::string& src_path, File& dst,
                          const std::string& dst_path, int64_t size_hint) {
  HANDLE in = handleOf(src.Native());
  HANDLE out = handleOf(dst.Native());
  constexpr DWORD kBufSize = 32 * 1024;
  char buf[kBufSize];
  uint64_t total = 0;
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(in, buf, kBufSize, &n, nullptr)) {
      const DWORD code = GetLastError();
      if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
        return total;  // a pipe whose writer is gone: its end
      }
      return sysError("read", src_path, code);
    }
    if (n == 0) {
      return total;
    }
    // A regular file that reads short has met its end; when that is where it
    // ended at its examination, asking once more only to hear 0 is one more
    // round trip per file for nothing.
    const bool at_end =
        n < kBufSize && static_cast<int64_t>(total + n) == size_hint;
    for (DWORD done = 0; done < n;) {
      DWORD w = 0;
      if (!WriteFile(out, buf + done, n - done, &w, nullptr)) {
        return lastError("write", dst_path);
      }
      if (w == 0) {
        return ShortWrite(dst_path);
      }
      done += w;
    }
    total += n;
    if (at_end) {
      return total;
    }
  }
}

Result<void> SetMode(File& f, uint32_t perm, const std::string& path) {
  // Only the owner-write bit counts: clear means read-only.
  const bool want_read_only = (perm & 0200) == 0;
  if (const auto known = FileAccess::Mode(f);
      known && ((*known & 0200) == 0) == want_read_only) {
    return {};
  }
  HANDLE h = handleOf(f.Native());
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic)) {
    return lastError("chmod", path);
  }
  const DWORD was_read_only = basic.FileAttributes & FILE_ATTRIBUTE_READONLY;
  if ((was_read_only != 0) != want_read_only) {
    DWORD attrs =
        basic.FileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    if (want_read_only) {
      attrs |= FILE_ATTRIBUTE_READONLY;
    }
    FILE_BASIC_INFO change{};  // zero times: left as they are
    change.FileAttributes = attrs == 0 ? FILE_ATTRIBUTE_NORMAL : attrs;
    if (!SetFileInformationByHandle(h, FileBasicInfo, &change, sizeof change)) {
      return lastError("chmod", path);
    }
  }
  FileAccess::SetMode(f, want_read_only ? 0444 : 0666);
  return {};
}

}  // namespace fs
