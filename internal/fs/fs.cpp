#include "fs/fs.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>  // iota
#include <optional>
#include <vector>

#include "fs/backend.hpp"

namespace fs {

bool IsSeparator(char c, PathStyle style) {
  return c == '/' || (style == PathStyle::kWindows && c == '\\');
}

namespace {

char separatorOf(PathStyle style) {
  return style == PathStyle::kWindows ? '\\' : '/';
}

bool isDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

size_t VolumeLength(std::string_view path, PathStyle style) {
  if (style != PathStyle::kWindows) {
    return 0;
  }
  if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0])) {
    return 2;
  }
  // \\server\share: two separators, a server name, one separator, a share
  // name. A third separator at the start, a missing share, or a name that
  // begins with '.' (the \\.\ device form) make no share.
  const size_t n = path.size();
  if (n >= 5 && IsSeparator(path[0], style) && IsSeparator(path[1], style) &&
      !IsSeparator(path[2], style) && path[2] != '.') {
    for (size_t i = 3; i + 1 < n; ++i) {
      if (!IsSeparator(path[i], style)) {
        continue;
      }
      ++i;
      if (IsSeparator(path[i], style) || path[i] == '.') {
        return 0;
      }
      while (i < n && !IsSeparator(path[i], style)) {
        ++i;
      }
      return i;
    }
  }
  return 0;
}

bool IsAbs(std::string_view path, PathStyle style) {
  if (style != PathStyle::kWindows) {
    return !path.empty() && path[0] == '/';
  }
  const size_t vol = VolumeLength(path, style);
  return vol > 0 && vol < path.size() && IsSeparator(path[vol], style);
}

std::string Clean(std::string_view path, PathStyle style) {
  const char sep = separatorOf(style);
  const size_t vol_len = VolumeLength(path, style);
  std::string out(path.substr(0, vol_len));
  for (char& c : out) {
    if (IsSeparator(c, style)) {
      c = sep;
    }
  }
  path.remove_prefix(vol_len);
  if (path.empty()) {
    // A share alone is a root; a drive alone means its current directory.
    if (vol_len > 2) {
      return out;
    }
    return out + ".";
  }
  const bool rooted = IsSeparator(path[0], style);
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && IsSeparator(path[i], style)) {
      ++i;
    }
    size_t j = i;
    while (j < path.size() && !IsSeparator(path[j], style)) {
      ++j;
    }
    std::string_view elem = path.substr(i, j - i);
    i = j;
    if (elem.empty() || elem == ".") {
      continue;
    }
    if (elem == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(elem);
      }
      continue;
    }
    parts.push_back(elem);
  }
  if (rooted) {
    out.push_back(sep);
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) {
      out.push_back(sep);
    }
    out.append(parts[k]);
  }
  if (out.size() == vol_len) {
    out.push_back('.');
  }
  return out;
}

std::string Join(std::string_view a, std::string_view b, PathStyle style) {
  if (a.empty() && b.empty()) {
    return "";
  }
  if (a.empty()) {
    return Clean(b, style);
  }
  if (b.empty()) {
    return Clean(a, style);
  }
  std::string joined(a);
  if (style == PathStyle::kWindows) {
    const char last = a.back();
    if (IsSeparator(last, style)) {
      // Leading separators of `b` would turn "\" and "\x" into a share.
      while (!b.empty() && IsSeparator(b[0], style)) {
        b.remove_prefix(1);
      }
    } else if (last != ':') {
      joined.push_back('\\');
    }
  } else {
    joined.push_back('/');
  }
  joined.append(b);
  return Clean(joined, style);
}

std::string JoinClean(std::string_view clean_base, std::string_view clean_rel,
                      PathStyle style) {
  if (clean_rel.empty()) {
    return std::string(clean_base);
  }
  if (clean_base == ".") {
    return std::string(clean_rel);
  }
  std::string out;
  out.reserve(clean_base.size() + 1 + clean_rel.size());
  out.append(clean_base);
  if (style == PathStyle::kWindows && out.size() == 3 && out[1] == ':' &&
      out[2] == '.') {
    // "C:." is the drive's current directory; a name in it is "C:name".
    out.pop_back();
  } else if (!IsSeparator(out.back(), style)) {
    out.push_back(separatorOf(style));
  }
  out.append(clean_rel);
  return out;
}

std::string ParentOf(std::string_view clean_path, PathStyle style) {
  const size_t vol_len = VolumeLength(clean_path, style);
  const std::string vol(clean_path.substr(0, vol_len));
  const std::string_view rest = clean_path.substr(vol_len);
  const size_t sep =
      rest.find_last_of(style == PathStyle::kWindows ? "/\\" : "/");
  if (sep == std::string_view::npos) {
    return vol + ".";
  }
  if (sep == 0) {
    return vol + separatorOf(style);
  }
  return vol + std::string(rest.substr(0, sep));
}

// --- Directories ---

namespace {

// A failure whose text is ours rather than the system's.
Error fixedText(std::string op, const std::string& path, std::string message) {
  Error e;
  e.op = std::move(op);
  e.path = path;
  e.message = std::move(message);
  return e;
}

// The end of `path`'s parent in it: `path` without its last element and the
// separators before it, trailing separators ignored; npos when a path of one
// relative element, or a root, has none. On Windows a drive or share prefix
// is no element: its directories exist or cannot be made.
size_t parentEnd(const std::string& path) {
  const size_t vol_len = VolumeLength(path);
  size_t end = path.size();
  while (end > vol_len && IsSeparator(path[end - 1])) {
    --end;
  }
  while (end > vol_len && !IsSeparator(path[end - 1])) {
    --end;
  }
  if (end <= vol_len) {
    return std::string::npos;
  }
  while (end > vol_len && IsSeparator(path[end - 1])) {
    --end;
  }
  return end;
}

// The last element of `path`, trailing separators ignored; "" for a root.
std::string lastElement(const std::string& path) {
  const size_t vol_len = VolumeLength(path);
  size_t end = path.size();
  while (end > vol_len && IsSeparator(path[end - 1])) {
    --end;
  }
  size_t begin = end;
  while (begin > vol_len && !IsSeparator(path[begin - 1])) {
    --begin;
  }
  return path.substr(begin, end - begin);
}

}  // namespace

Error DanglingLink(std::string op, const std::string& path) {
  return fixedText(std::move(op), path, "the link's target does not exist");
}

Result<OpenedDir> MkdirAll(const std::string& path, uint32_t perm,
                           const DirCheck& check) {
  // The way: `path`, its parent, and so on up to one without a parent. "/x"
  // has the root as its parent ("C:\" on Windows).
  std::vector<std::string> way{path};
  for (;;) {
    const std::string& p = way.back();
    const size_t end = parentEnd(p);
    if (end == std::string::npos) {
      break;
    }
    const size_t vol_len = VolumeLength(p);
    way.push_back(end == vol_len ? p.substr(0, vol_len) + kSeparator
                                 : p.substr(0, end));
  }

  // The deepest directory of the way that exists; whatever keeps one from
  // opening (it is missing, or cannot be reached) sends the search up, as
  // it would a failed query of its status.
  OpenedDir at;
  at.found = DirFound::kExisting;
  size_t made_from = 0;  // way[made_from - 1] ... way[0] are to be made
  std::optional<Error> top_failure;
  for (; made_from < way.size(); ++made_from) {
    auto opened = OpenPathBase(way[made_from]);
    if (!opened) {
      top_failure = opened.error();
      continue;
    }
    if (!opened->is_dir) {
      return PathNotFound("mkdir", way[made_from]);
    }
    at.dir = std::move(opened->dir);
    break;
  }
  std::string at_path;
  if (made_from < way.size()) {
    at_path = way[made_from];
  } else {
    // Nothing on the way exists: a relative path is made in the working
    // directory (of its drive, on Windows); a root that is missing cannot be.
    const std::string& top = way.back();
    const size_t vol_len = VolumeLength(top);
    if (lastElement(top).empty()) {
      Error e = *top_failure;
      e.op = "mkdir";
      return e;
    }
    at_path = top.substr(0, vol_len) + ".";
    auto wd = OpenPathBase(at_path);
    if (!wd || !wd->is_dir) {
      Error e = wd ? PathNotFound("mkdir", top) : wd.error();
      e.op = "mkdir";
      e.path = top;
      return e;
    }
    at.dir = std::move(wd->dir);
  }
  if (check) {
    TAVRIN_TRY(check(at, at_path));
  }
  while (made_from-- > 0) {
    const std::string& p = way[made_from];
    const std::string name = lastElement(p);
    TAVRIN_TRY_ASSIGN(OpenedDir next,
                      MakeDirAt(At(at.dir, name.c_str(), p), perm));
    if (check && next.found != DirFound::kCreated) {
      TAVRIN_TRY(check(next, p));
    }
    at = std::move(next);
  }
  return at;
}

// --- The chain of open directories ---

namespace {

Error replaced(const std::string& path) {
  return fixedText("open", path, "the directory was replaced during the run");
}

}  // namespace

Result<void> DirChain::evictOne(const std::string& path, size_t keep) {
  // The shallowest held directory below the root is the one needed last.
  for (size_t i = 1; i < levels_.size(); ++i) {
    if (i == keep) {
      continue;
    }
    Level& l = levels_[i];
    if (!l.dir.IsOpen()) {
      continue;
    }
    if (!l.id_known) {
      TAVRIN_TRY_ASSIGN(l.id, Fstat(l.dir, path));
      l.id_known = true;
    }
    l.dir.Close();
    --open_count_;
    return {};
  }
  return {};
}

Result<void> DirChain::Push(Dir dir, std::string name, bool through_link,
                            const std::string& path) {
  if (open_count_ >= held_) {
    TAVRIN_TRY(evictOne(path, 0));
  }
  Level level;
  level.name = std::move(name);
  level.through_link = through_link;
  level.dir = std::move(dir);
  if (level.dir.IsOpen()) {
    ++open_count_;
  }
  levels_.push_back(std::move(level));
  return {};
}

void DirChain::Pop() {
  Level child = std::move(levels_.back());
  levels_.pop_back();
  if (child.dir.IsOpen()) {
    --open_count_;
  }
  if (levels_.empty() || levels_.back().dir.IsOpen() || !child.dir.IsOpen()) {
    return;
  }
  // The parent is one step up from the child in hand, where the system
  // allows it and the child was entered by its own name.
  Level& parent = levels_.back();
  if (child.through_link || !parent.id_known) {
    return;
  }
  std::optional<Dir> up = OpenParent(child.dir);
  child.dir.Close();
  if (!up) {
    return;
  }
  if (auto id = Fstat(*up, parent.name); id && id->SameFile(parent.id)) {
    parent.dir = std::move(*up);
    ++open_count_;
  }
}

Result<const Dir*> DirChain::Top(const std::string& path) {
  if (levels_.back().dir.IsOpen()) {
    return &levels_.back().dir;
  }
  size_t from = levels_.size() - 1;
  while (from > 0 && !levels_[from].dir.IsOpen()) {
    --from;
  }
  // Down from the deepest held ancestor, name by name. Each directory opened
  // on the way is held, the shallowest held ones making room: the walk comes
  // back to the deeper ones first.
  for (size_t i = from + 1; i < levels_.size(); ++i) {
    Level& l = levels_[i];
    TAVRIN_TRY_ASSIGN(Dir d,
                      ReopenAt(levels_[i - 1].dir, l.name.c_str(), path,
                               l.through_link ? Follow::kYes : Follow::kNo));
    TAVRIN_TRY_ASSIGN(const FileInfo id, Fstat(d, path));
    if (!l.id_known || !id.SameFile(l.id)) {
      return replaced(path);
    }
    if (open_count_ >= held_) {
      TAVRIN_TRY(evictOne(path, i - 1));
    }
    l.dir = std::move(d);
    ++open_count_;
  }
  return &levels_.back().dir;
}

void Names::appendName(std::string_view name) {
  offsets_.push_back(blob_.size());
  blob_.append(name);
  blob_.push_back('\0');
}

void Names::Add(std::string_view name) {
  appendName(name);
  if (!infos_.empty()) {
    infos_.emplace_back();
  }
}

void Names::Add(std::string_view name, const FileInfo& info) {
  infos_.resize(offsets_.size());
  appendName(name);
  infos_.emplace_back(info);
}

void Names::Sort() {
  // strcmp compares as unsigned char: byte order, so 'Z' (0x5A) comes before
  // 'a' (0x61) and UTF-8 sequences after all ASCII.
  const char* base = blob_.data();
  const auto before = [base](size_t a, size_t b) {
    return std::strcmp(base + a, base + b) < 0;
  };
  if (infos_.empty()) {
    std::sort(offsets_.begin(), offsets_.end(), before);
    return;
  }
  // The statuses move with their names.
  std::vector<size_t> order(offsets_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return before(offsets_[a], offsets_[b]);
  });
  std::vector<size_t> offsets;
  std::vector<std::optional<FileInfo>> infos;
  offsets.reserve(order.size());
  infos.reserve(order.size());
  for (size_t i : order) {
    offsets.push_back(offsets_[i]);
    infos.push_back(std::move(infos_[i]));
  }
  offsets_ = std::move(offsets);
  infos_ = std::move(infos);
}

// --- Files ---

Error NotRegularFile(const std::string& path) {
  return fixedText("open", path, "not a regular file");
}

Error ShortWrite(const std::string& path) {
  return fixedText("write", path, "short write");
}

// --- The tree walk ---

namespace {

// The walk keeps its own stack, one frame per directory on the way down, so
// that no depth the file system allows exhausts the thread's stack.
class Walker {
 public:
  Walker(const WalkFunc& fn, std::string clean_root)
      : fn_(fn), path_(std::move(clean_root)), chain_(kHeldDirs) {}

  Result<void> run(const At& at, const std::string& path,
                   const FileInfo& info) {
    TAVRIN_TRY(enter(at, path, info, ""));
    while (!frames_.empty()) {
      Frame& f = frames_.back();
      if (f.next == f.names.size()) {
        frames_.pop_back();
        chain_.Pop();
        continue;
      }
      const size_t i = f.next++;
      const char* name = f.names[i];
      const FileInfo* listed = f.names.Info(i);
      const size_t depth = frames_.size();
      appendName(name, f.path_len, f.rel_len);

      auto dir = chain_.Top(path_);
      if (!dir) {
        TAVRIN_TRY(fn_(WalkEntry{path_, rel_, name, depth, nullptr,
                                 &dir.error(), At(path_)}));
        continue;
      }
      const At child(**dir, name, path_);
      auto child_info =
          listed != nullptr ? Result<FileInfo>(*listed) : Lstat(child);
      if (!child_info) {
        TAVRIN_TRY(fn_(WalkEntry{path_, rel_, name, depth, nullptr,
                                 &child_info.error(), child}));
        continue;
      }
      if (!child_info->is_dir) {
        TAVRIN_TRY(fn_(
            WalkEntry{path_, rel_, name, depth, &*child_info, nullptr, child}));
        continue;
      }
      // The name is copied before a new frame may move the one holding it.
      TAVRIN_TRY(enter(child, path_, *child_info, std::string(name)));
    }
    return {};
  }

 private:
  struct Frame {
    Names names;
    size_t next = 0;
    size_t path_len = 0;  // of the directory's cleaned path in path_
    size_t rel_len = 0;   // of its relative path in rel_
  };

  // Lists the directory at `at` and reports it; when that goes well, its
  // frame is added and its children come next.
  Result<void> enter(const At& at, const std::string& path,
                     const FileInfo& info, std::string name) {
    Dir dir;
    Names names;
    std::optional<Error> list_err;
    if (auto opened = OpenDir(at); !opened) {
      list_err = opened.error();
    } else {
      dir = std::move(*opened);
      if (auto read = ReadNames(dir, path, info, names); !read) {
        list_err = read.error();
      }
    }
    names.Sort();
    TAVRIN_TRY(fn_(WalkEntry{path, rel_, name.c_str(), frames_.size(), &info,
                             list_err ? &*list_err : nullptr, at}));
    if (list_err) {
      return {};
    }
    Frame f;
    f.names = std::move(names);
    f.path_len = path_.size();
    f.rel_len = rel_.size();
    frames_.push_back(std::move(f));
    return chain_.Push(std::move(dir), std::move(name), false, path);
  }

  void appendName(const char* name, size_t path_len, size_t rel_len) {
    path_.resize(path_len);
    if (path_ == ".") {
      path_.clear();
    } else if (path_.empty() ||
               (!IsSeparator(path_.back()) && path_.back() != ':')) {
      path_.push_back(kSeparator);
    }
    path_.append(name);
    rel_.resize(rel_len);
    if (!rel_.empty()) {
      rel_.push_back(kSeparator);
    }
    rel_.append(name);
  }

  const WalkFunc& fn_;
  std::string path_;
  std::string rel_;
  std::vector<Frame> frames_;
  DirChain chain_;
};

}  // namespace

Result<void> Walk(const std::string& root, const WalkFunc& fn) {
  const At at(root);
  auto info = Lstat(at);
  if (!info) {
    return fn(WalkEntry{root, "", "", 0, nullptr, &info.error(), at});
  }
  if (!info->is_dir) {
    return fn(WalkEntry{root, "", "", 0, &*info, nullptr, at});
  }
  Walker walker(fn, Clean(root));
  return walker.run(at, root, *info);
}

}  // namespace fs
