#include "fs/fs.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace fs {

bool IsAbs(std::string_view path) { return !path.empty() && path[0] == '/'; }

std::string Clean(std::string_view path) {
  if (path.empty()) {
    return ".";
  }
  const bool rooted = path[0] == '/';
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < path.size()) {
    while (i < path.size() && path[i] == '/') {
      ++i;
    }
    size_t j = i;
    while (j < path.size() && path[j] != '/') {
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
  std::string out;
  if (rooted) {
    out.push_back('/');
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) {
      out.push_back('/');
    }
    out.append(parts[k]);
  }
  if (out.empty()) {
    return ".";
  }
  return out;
}

std::string Join(std::string_view a, std::string_view b) {
  if (a.empty() && b.empty()) {
    return "";
  }
  if (a.empty()) {
    return Clean(b);
  }
  if (b.empty()) {
    return Clean(a);
  }
  std::string joined(a);
  joined.push_back('/');
  joined.append(b);
  return Clean(joined);
}

std::string JoinClean(std::string_view clean_base, std::string_view clean_rel) {
  if (clean_rel.empty()) {
    return std::string(clean_base);
  }
  if (clean_base == ".") {
    return std::string(clean_rel);
  }
  std::string out;
  out.reserve(clean_base.size() + 1 + clean_rel.size());
  out.append(clean_base);
  if (out.back() != '/') {
    out.push_back('/');
  }
  out.append(clean_rel);
  return out;
}

std::string_view ParentOf(std::string_view clean_path) {
  const size_t slash = clean_path.rfind('/');
  if (slash == std::string_view::npos) {
    return ".";
  }
  if (slash == 0) {
    return "/";
  }
  return clean_path.substr(0, slash);
}

Result<std::string> Abs(std::string_view path) {
  if (IsAbs(path)) {
    return Clean(path);
  }
  auto wd = Getwd();
  if (!wd) {
    return wd.error();
  }
  return Join(*wd, path);
}

// --- Directories ---

Result<void> MkdirAll(const std::string& path, uint32_t perm) {
  if (auto st = Stat(path); st) {
    if (st->is_dir) {
      return {};
    }
    return PathNotFound("mkdir", path);
  }

  // The parent: the path without its last element, trailing separators
  // ignored. A path of one relative element has none; "/x" has the root.
  size_t end = path.size();
  while (end > 0 && path[end - 1] == '/') {
    --end;
  }
  while (end > 0 && path[end - 1] != '/') {
    --end;
  }
  if (end > 0) {
    size_t parent_end = end;
    while (parent_end > 0 && path[parent_end - 1] == '/') {
      --parent_end;
    }
    const std::string parent = parent_end == 0 ? "/" : path.substr(0, parent_end);
    TAVRIN_TRY(MkdirAll(parent, perm));
  }

  if (auto r = Mkdir(path, perm); !r) {
    // Someone else (or a ".." element naming an existing directory) may have
    // made it meanwhile.
    if (auto st = Stat(path); st && st->is_dir) {
      return {};
    }
    return r;
  }
  return {};
}

Error NotRegularFile(const std::string& path) {
  Error e;
  e.op = "open";
  e.path = path;
  e.message = "not a regular file";
  return e;
}

void Names::Add(std::string_view name) {
  offsets_.push_back(blob_.size());
  blob_.append(name);
  blob_.push_back('\0');
}

void Names::Sort() {
  // strcmp compares as unsigned char: byte order, so 'Z' (0x5A) comes before
  // 'a' (0x61) and UTF-8 sequences after all ASCII.
  const char* base = blob_.data();
  std::sort(offsets_.begin(), offsets_.end(), [base](size_t a, size_t b) {
    return std::strcmp(base + a, base + b) < 0;
  });
}

// --- The tree walk ---

namespace {

// Directories deeper than this are closed while their subdirectories are
// walked and reopened by path afterwards, so a deep tree holds a bounded
// number of handles.
constexpr size_t kHeldLevels = 32;

class Walker {
 public:
  Walker(const WalkFunc& fn, std::string clean_root)
      : fn_(fn), path_(std::move(clean_root)) {}

  // Walks the entry at `at` (reported under `path`), examined as `info`.
  // `path_` holds the cleaned path of the entry when it is a directory, and
  // `rel_` its relative path. When `parent` is given, its handle is released
  // once this directory is open.
  Result<void> walk(const At& at, const std::string& path, const FileInfo& info,
                    size_t depth, Dir* parent) {
    if (!info.is_dir) {
      return fn_(WalkEntry{path, rel_, &info, nullptr, at});
    }

    Dir dir;
    Names names;
    std::optional<Error> list_err;
    if (auto opened = OpenDir(at); !opened) {
      list_err = opened.error();
    } else {
      dir = std::move(*opened);
      if (auto read = ReadNames(dir, path, names); !read) {
        list_err = read.error();
      }
    }
    // Once the parent is released, `at` can no longer go through it.
    const At by_path(path);
    const At& self = parent != nullptr ? by_path : at;
    if (parent != nullptr) {
      parent->Close();
    }
    names.Sort();

    Result<void> visited =
        fn_(WalkEntry{path, rel_, &info, list_err ? &*list_err : nullptr, self});
    if (list_err || !visited) {
      return visited;
    }

    const size_t path_len = path_.size();
    const size_t rel_len = rel_.size();
    bool closed = false;
    for (size_t i = 0; i < names.size(); ++i) {
      const char* name = names[i];
      if (closed) {
        // A failed reopen leaves `dir` empty: the children go by path then.
        closed = false;
        if (auto reopened = Dir::OpenBase(path_.substr(0, path_len)); reopened) {
          dir = std::move(*reopened);
        }
      }
      appendName(name, path_len, rel_len);
      const At child(dir, name, path_);

      Result<void> r;
      if (auto child_info = Lstat(child); !child_info) {
        r = fn_(WalkEntry{path_, rel_, nullptr, &child_info.error(), child});
      } else {
        const bool release = child_info->is_dir && depth + 1 >= kHeldLevels && dir.IsOpen();
        r = walk(child, path_, *child_info, depth + 1, release ? &dir : nullptr);
        closed = release;
      }
      path_.resize(path_len);
      rel_.resize(rel_len);
      if (!r) {
        return r;
      }
    }
    return {};
  }

 private:
  void appendName(const char* name, size_t path_len, size_t rel_len) {
    path_.resize(path_len);
    if (path_ == ".") {
      path_.clear();
    } else if (path_.empty() || path_.back() != '/') {
      path_.push_back('/');
    }
    path_.append(name);
    rel_.resize(rel_len);
    if (!rel_.empty()) {
      rel_.push_back('/');
    }
    rel_.append(name);
  }

  const WalkFunc& fn_;
  std::string path_;
  std::string rel_;
};

}  // namespace

Result<void> Walk(const std::string& root, const WalkFunc& fn) {
  const At at(root);
  auto info = Lstat(at);
  if (!info) {
    return fn(WalkEntry{root, "", nullptr, &info.error(), at});
  }
  Walker walker(fn, Clean(root));
  return walker.walk(at, root, *info, 0, nullptr);
}

}  // namespace fs
