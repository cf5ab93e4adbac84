// The directory mirroring (copyDir) and the guard that keeps the source out
// of reach of the destination.

#include "app.hpp"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fs/fs.hpp"

namespace internal {

namespace {

// A link has no read-only state of its own (its bits are always 0777), so its
// copy is an ordinary writable file, as a new file would be, rather than one
// that anybody may write and run.
uint32_t permOf(const fs::FileInfo& info) {
  return info.is_link ? fs::NewFileMode() : info.mode & 0777;
}

// Keeps the source's bytes out of reach of the destination: a destination
// entry that other paths lead to (a link, a file with more than one name) may
// be a source entry, and then nothing is written there.
class Guard {
 public:
  Guard(const std::string& srcDir, const std::string& destDir)
      : src_dir_(srcDir), dest_dir_(destDir) {}

  base::Error Refusal(const std::string& why) const {
    return base::Error::Msg("copy " + src_dir_ + " to " + dest_dir_ + ": " +
                            why);
  }

  // Refuses the existing destination `destPath`, found as `found`, when it is
  // an entry of the source tree; `kind` is "file" or "directory".
  base::Result<void> NotSource(const fs::FileInfo& found,
                               const std::string& destPath, const char* kind) {
    if (const std::string* src = sourcePath(found)) {
      return Refusal(std::string("the destination ") + kind + " " + destPath +
                     " is the source " + kind + " " + *src);
    }
    return {};
  }

 private:
  // The source path of the entry `id`, or null. The source tree's identities
  // are taken once, on the first question: most runs never ask one.
  const std::string* sourcePath(const fs::FileInfo& id) {
    if (!indexed_) {
      indexed_ = true;
      // What cannot be examined here stops the mirroring itself when it gets
      // there; the index goes on without it.
      (void)fs::Walk(src_dir_,
                     [this](const fs::WalkEntry& e) -> base::Result<void> {
                       if (e.info == nullptr) {
                         return {};
                       }
                       if (!e.info->is_link) {
                         add(*e.info, e.path);
                       } else if (auto target = fs::Stat(e.path); target) {
                         // A source link is copied as what it leads to.
                         add(*target, e.path);
                       }
                       return {};
                     });
    }
    auto it = paths_.find({id.dev, id.ino});
    return it == paths_.end() ? nullptr : &it->second;
  }

  void add(const fs::FileInfo& id, const std::string& path) {
    paths_.emplace(std::make_pair(id.dev, id.ino), path);
  }

  const std::string& src_dir_;
  const std::string& dest_dir_;
  bool indexed_ = false;
  std::map<std::pair<uint64_t, uint64_t>, std::string> paths_;
};

// Copies the file at `srcFile`, examined as `info`, to `destFile`, creating or
// overwriting it, and gives the copy the permission bits of `info`'s mode
// word. A destination that is the source file itself (through a link or a
// hard link) is passed over untouched; one that is another source file, or
// is not a regular file, stops the run before anything is written to it.
base::Result<void> copyFile(const fs::At& srcFile, const fs::At& destFile,
                            const fs::FileInfo& info, Guard& guard) {
  TAVRIN_TRY_ASSIGN(fs::File src, fs::OpenSource(srcFile));
  // Declared after `src`, so released before it on every way out.
  TAVRIN_TRY_ASSIGN(fs::File dst, fs::OpenDest(destFile));

  // An existing file is emptied only once it is known not to be the source:
  // emptying it first would lose the very bytes about to be copied.
  if (!dst.Created()) {
    TAVRIN_TRY_ASSIGN(const fs::FileInfo dst_info,
                      fs::Fstat(dst, destFile.path, fs::Identity::kLeftOut));
    TAVRIN_TRY_ASSIGN(
        const bool same,
        fs::SameFile(dst, dst_info, destFile.path, src, srcFile.path));
    if (same) {
      return {};
    }
    if (!dst_info.is_regular) {
      return fs::NotRegularFile(destFile.path);
    }
    // A file with one name, reached directly, is nobody else's.
    if (dst.ThroughLink() || dst_info.nlink > 1) {
      TAVRIN_TRY_ASSIGN(const fs::FileInfo id, fs::Fstat(dst, destFile.path));
      TAVRIN_TRY(guard.NotSource(id, destFile.path, "file"));
    }
    if (dst_info.size > 0) {
      TAVRIN_TRY(fs::Truncate(dst, destFile.path));
    }
  }

  // Only a regular file's examined size is the size of what opens.
  const int64_t size_hint =
      info.is_regular ? static_cast<int64_t>(info.size) : -1;
  TAVRIN_TRY(fs::CopyData(src, srcFile.path, dst, destFile.path, size_hint));
  return fs::SetMode(dst, permOf(info), destFile.path);
}

// The visitor of copyDir's walk: mirrors one source entry.
class Mirror {
 public:
  // `dest_root` is the destination root's identity; `root_reached` says
  // whether its path ends in a link.
  Mirror(const std::string& srcDir, const std::string& destDir,
         const fs::FileInfo& dest_root, fs::DirReached root_reached)
      : guard_(srcDir, destDir),
        clean_dest_(fs::Clean(destDir)),
        dest_root_(dest_root),
        root_reached_(root_reached) {}

  base::Result<void> Visit(const fs::WalkEntry& e) {
    if (e.err != nullptr) {
      return *e.err;
    }
    const fs::FileInfo& info = *e.info;

    if (e.rel.empty()) {
      // However the two roots are written, one directory would make every
      // file its own destination; refuse before anything is written.
      if (info.is_dir && info.SameFile(dest_root_)) {
        return guard_.Refusal("source and destination are the same directory");
      }
      if (root_reached_ == fs::DirReached::kThroughLink) {
        TAVRIN_TRY(guard_.NotSource(dest_root_, clean_dest_, "directory"));
      }
      src_root_ = info;
      // The root's destination is the destination root, made by copyDir's
      // first step; its mode stays as that step left it.
      if (info.is_dir) {
        return fs::MkdirAll(clean_dest_, info.mode);
      }
      return copyFile(e.at, fs::At(clean_dest_), info, guard_);
    }

    const std::string destPath = fs::JoinClean(clean_dest_, e.rel);
    const char* name = destPath.c_str() + destPath.size() - nameLength(e.rel);
    const auto depth = static_cast<size_t>(
        std::count(e.rel.begin(), e.rel.end(), fs::kSeparator));
    TAVRIN_TRY_ASSIGN(const fs::Dir* parent,
                      parentDir(fs::ParentOf(destPath), depth));
    const fs::At dest(*parent, name, destPath);
    if (info.is_dir) {
      TAVRIN_TRY_ASSIGN(const fs::DirReached reached,
                        fs::MkdirAt(dest, info.mode));
      if (reached == fs::DirReached::kThroughLink) {
        return linkedDir(destPath, info);
      }
      return {};
    }
    return copyFile(e.at, dest, info, guard_);
  }

 private:
  static size_t nameLength(std::string_view rel) {
    const size_t slash = rel.rfind(fs::kSeparator);
    return slash == std::string_view::npos ? rel.size()
                                           : rel.size() - slash - 1;
  }

  // A destination directory that is a link: what is written below it lands
  // where it leads, which may be in the source tree. Leading to the source
  // directory it mirrors is harmless: every file there is its own source.
  base::Result<void> linkedDir(const std::string& destPath,
                               const fs::FileInfo& src_info) {
    TAVRIN_TRY_ASSIGN(const fs::FileInfo target, fs::Stat(destPath));
    if (target.SameFile(src_info)) {
      return {};
    }
    return guard_.NotSource(target, destPath, "directory");
  }

  // The open destination directory `path`, `depth` levels below the
  // destination root. Entries of one directory come one after another in walk
  // order, and after a subdirectory's entries come its parent's again, so the
  // directories on the way down to the last one asked for stay open (up to a
  // fixed depth): each is opened and checked once. When one cannot be opened,
  // operations go by path.
  //
  // A destination directory that is the source root itself means the source
  // lies inside the destination and holds its own path again: what would be
  // written there would overwrite source files not yet copied.
  base::Result<const fs::Dir*> parentDir(std::string_view path, size_t depth) {
    // Deeper directories are done with: the walk has left them.
    open_.resize(std::min(open_.size(), depth + 1));
    if (open_.size() == depth + 1 && open_.back().path == path) {
      return &open_.back().dir;
    }
    if (deep_.dir.IsOpen() && deep_.path == path) {
      return &deep_.dir;
    }
    HeldDir next{std::string(path), {}};
    auto opened = fs::Dir::OpenBase(next.path);
    if (!opened) {
      return &none_;
    }
    TAVRIN_TRY_ASSIGN(const bool same,
                      fs::SameFile(*opened, next.path, src_root_));
    if (same) {
      return guard_.Refusal("the destination directory " + next.path +
                            " is the source directory");
    }
    next.dir = std::move(*opened);
    if (open_.size() == depth + 1) {
      open_.pop_back();  // another directory at this depth, done with
    }
    if (open_.size() == depth && depth < kHeldLevels) {
      open_.push_back(std::move(next));
      return &open_.back().dir;
    }
    deep_ = std::move(next);
    return &deep_.dir;
  }

  // Directories deeper than this are opened again when the walk comes back
  // to them, so a deep tree holds a bounded number of handles.
  static constexpr size_t kHeldLevels = 32;

  struct HeldDir {
    std::string path;
    fs::Dir dir;
  };

  Guard guard_;
  const std::string clean_dest_;
  const fs::FileInfo dest_root_;
  const fs::DirReached root_reached_;
  fs::FileInfo src_root_;      // identity of the source root, once visited
  std::vector<HeldDir> open_;  // by depth, from the destination root down
  HeldDir deep_;               // one beyond those
  const fs::Dir none_;         // holds nothing: operations go by path
};

}  // namespace

base::Result<void> copyDir(const std::string& srcDir,
                           const std::string& destDir) {
  TAVRIN_TRY(fs::MkdirAll(destDir, 0755));
  // The identity of the destination root, to tell whether the source root is
  // the same directory. Its entry is examined as such first, so that a link
  // there is seen (and then followed).
  std::string entry = destDir;
  while (entry.size() > 1 && entry.back() == '/') {
    entry.pop_back();
  }
  auto dest_root = fs::Lstat(entry);
  fs::DirReached root_reached = fs::DirReached::kPlain;
  if (!dest_root || dest_root->is_link) {
    if (dest_root) {
      root_reached = fs::DirReached::kThroughLink;
    }
    dest_root = fs::Stat(destDir);
  }
  if (!dest_root) {
    return dest_root.error();
  }
  Mirror mirror(srcDir, destDir, *dest_root, root_reached);
  return fs::Walk(
      srcDir, [&mirror](const fs::WalkEntry& e) { return mirror.Visit(e); });
}

}  // namespace internal
