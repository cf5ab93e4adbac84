// The directory mirroring (copyDir) and the guard that keeps the source out
// of reach of the destination.

#include "mirror.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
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
// entry that other paths lead to (a link, a file with more than one name, a
// directory mounted elsewhere too) may be a source entry, and then nothing is
// written there.
//
// The source tree's identities are taken once, on the first question: most
// runs never ask one. Where part of the source cannot be listed, an entry
// found nowhere in what could be is not known to lie outside it: the answer
// is then a refusal, never a guess.
class Guard {
 public:
  Guard(std::string srcDir, std::string destDir)
      : src_dir_(std::move(srcDir)), dest_dir_(std::move(destDir)) {}

  base::Error Refusal(const std::string& why) const {
    return base::Error::Msg("copy " + src_dir_ + " to " + dest_dir_ + ": " +
                            why);
  }

  // The destination root's identity: the directories below it, where it
  // lies inside the source, are the destination's own.
  void SetDestRoot(const fs::FileInfo& id) { dest_root_ = id; }

  // Refuses the existing destination `destPath`, found as `found`, when it is
  // an entry of the source tree; `kind` is "file" or "directory".
  base::Result<void> NotSource(const fs::FileInfo& found,
                               const std::string& destPath, const char* kind) {
    if (const std::string* src = sourcePath(found)) {
      return isSource(kind, destPath, *src);
    }
    return {};
  }

  // As NotSource, for a destination file that may be another name of a
  // source file (reached through a link, or with more than one name): one
  // that cannot be shown to lie outside the source is refused too.
  base::Result<void> NotSourceFile(const fs::FileInfo& found,
                                   const std::string& destPath) {
    TAVRIN_TRY(NotSource(found, destPath, "file"));
    return provenOutside(destPath, "file");
  }

  // Refuses the existing destination directory `destPath`, opened as `found`,
  // when it is a source directory other than `counterpart`, the one it
  // mirrors. `other_name` says that it may be another name of a directory
  // (a link, a mount point); `plain` that it was reached by its own name.
  base::Result<void> NotSourceDir(const fs::FileInfo& found,
                                  const std::string& destPath,
                                  const fs::FileInfo& counterpart,
                                  const fs::FileInfo& src_root, bool plain,
                                  bool other_name) {
    if (found.SameFile(counterpart)) {
      return {};  // every file there is its own source
    }
    if (plain && found.SameFile(src_root)) {
      // The source lies inside the destination and holds its own path
      // again: what would be written there would overwrite source files not
      // yet copied.
      return Refusal("the destination directory " + destPath +
                     " is the source directory");
    }
    const std::string* src = sourcePath(found);
    if (src != nullptr && !underDestRoot(*src)) {
      return isSource("directory", destPath, *src);
    }
    if (src == nullptr && other_name) {
      return provenOutside(destPath, "directory");
    }
    return {};
  }

 private:
  base::Error isSource(const char* kind, const std::string& destPath,
                       const std::string& src) const {
    return Refusal(std::string("the destination ") + kind + " " + destPath +
                   " is the source " + kind + " " + src);
  }

  base::Result<void> provenOutside(const std::string& destPath,
                                   const char* kind) {
    if (!unlisted_) {
      return {};
    }
    return Refusal(std::string("the destination ") + kind + " " + destPath +
                   " may be a source " + kind + ": " + unlisted_->Text());
  }

  // Whether the source entry `src` lies in the destination root's tree.
  bool underDestRoot(const std::string& src) {
    if (!dest_root_) {
      return false;
    }
    const std::string* root = sourcePath(*dest_root_);
    return root != nullptr && src.size() >= root->size() &&
           src.compare(0, root->size(), *root) == 0 &&
           (src.size() == root->size() || fs::IsSeparator(src[root->size()]));
  }

  // The source path of the entry `id`, or null.
  const std::string* sourcePath(const fs::FileInfo& id) {
    if (!indexed_) {
      indexed_ = true;
      index();
    }
    auto it = ids_.find({id.dev, id.ino});
    if (it == ids_.end()) {
      return nullptr;
    }
    auto [at, fresh] = paths_.try_emplace(it->second);
    if (fresh) {
      at->second = pathOf(it->second);
    }
    return &at->second;
  }

  // The source path of entry `n` of the index, as the walk reported it.
  std::string pathOf(size_t n) const {
    if (n == 0) {
      return src_dir_;
    }
    std::vector<size_t> up;
    for (; n != 0; n = entries_[n].parent) {
      up.push_back(n);
    }
    std::string rel;
    for (auto i = up.rbegin(); i != up.rend(); ++i) {
      if (!rel.empty()) {
        rel.push_back(fs::kSeparator);
      }
      rel += entries_[*i].name;
    }
    return fs::JoinClean(fs::Clean(src_dir_), rel);
  }

  void index() {
    // Each entry is kept as its name and its parent, not its whole path: a
    // deep tree would cost the square of its depth.
    std::vector<size_t> dirs;  // the entries of the directories on the way
    (void)fs::Walk(src_dir_, [&](const fs::WalkEntry& e) -> base::Result<void> {
      if (e.err != nullptr && !unlisted_) {
        unlisted_ = *e.err;
      }
      if (e.info == nullptr) {
        return {};
      }
      size_t depth = 0;
      if (!e.rel.empty()) {
        depth = static_cast<size_t>(
                    std::count(e.rel.begin(), e.rel.end(), fs::kSeparator)) +
                1;
      }
      const size_t n = entries_.size();
      entries_.push_back(
          {depth == 0 ? 0 : dirs[depth - 1], std::string(e.name)});
      if (e.info->is_dir) {
        dirs.resize(depth);
        dirs.push_back(n);
      }
      if (!e.info->is_link) {
        add(*e.info, n);
      } else if (auto target = fs::Stat(e.path); target) {
        // A source link is copied as what it leads to.
        add(*target, n);
      }
      return {};
    });
  }

  void add(const fs::FileInfo& id, size_t n) {
    ids_.emplace(std::make_pair(id.dev, id.ino), n);
  }

  const std::string src_dir_;
  const std::string dest_dir_;
  std::optional<fs::FileInfo> dest_root_;
  bool indexed_ = false;
  // The first failure to examine or list a source entry, if any.
  std::optional<base::Error> unlisted_;
  struct Entry {
    size_t parent;     // the entry of its directory (the root: itself)
    std::string name;  // "" for the root
  };
  std::vector<Entry> entries_;
  // The entries of the source by identity, and the paths asked for so far.
  std::map<std::pair<uint64_t, uint64_t>, size_t> ids_;
  std::map<size_t, std::string> paths_;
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
      TAVRIN_TRY(guard.NotSourceFile(id, destFile.path));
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

// The visitor of copyDir's walk: mirrors one source entry. Every destination
// directory is made or found and opened through its parent's handle, from the
// root opened once, so what is written lands where the path led when it was
// checked, whatever becomes of the path meanwhile.
class Mirror {
 public:
  // `root` is the destination root, opened, and its identity.
  Mirror(const std::string& srcDir, const std::string& destDir,
         fs::OpenedDir root, const fs::FileInfo& root_id)
      : guard_(srcDir, destDir),
        clean_dest_(fs::Clean(destDir)),
        dest_root_(root_id),
        root_through_link_(root.found == fs::DirFound::kThroughLink),
        dirs_(fs::kHeldDirs) {
    guard_.SetDestRoot(root_id);
    root_dir_ = std::move(root.dir);
  }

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
      if (root_through_link_) {
        TAVRIN_TRY(guard_.NotSource(dest_root_, clean_dest_, "directory"));
      }
      src_root_ = info;
      TAVRIN_TRY(dirs_.Push(std::move(root_dir_), "", root_through_link_,
                            clean_dest_));
      devs_.push_back(dest_root_.dev);
      // The root's destination is the destination root, made and opened by
      // copyDir; its mode stays as copyDir left it.
      if (info.is_dir) {
        return {};
      }
      return copyFile(e.at, fs::At(clean_dest_), info, guard_);
    }

    const std::string destPath = fs::JoinClean(clean_dest_, e.rel);
    const char* name = e.name;
    const auto depth = static_cast<size_t>(
        std::count(e.rel.begin(), e.rel.end(), fs::kSeparator));
    // Deeper directories are done with: the walk has left them.
    while (dirs_.Depth() > depth + 1) {
      dirs_.Pop();
      devs_.pop_back();
    }
    TAVRIN_TRY_ASSIGN(const fs::Dir* parent, dirs_.Top(fs::ParentOf(destPath)));
    const fs::At dest(*parent, name, destPath);
    if (!info.is_dir) {
      return copyFile(e.at, dest, info, guard_);
    }

    TAVRIN_TRY_ASSIGN(fs::OpenedDir made, fs::MakeDirAt(dest, info.mode));
    uint64_t dev = devs_.back();
    if (made.found != fs::DirFound::kCreated) {
      // One status per existing directory: it may be a source directory
      // under another name (a link, a mount).
      TAVRIN_TRY_ASSIGN(const fs::FileInfo id, fs::Fstat(made.dir, destPath));
      const bool through_link = made.found == fs::DirFound::kThroughLink;
      TAVRIN_TRY(guard_.NotSourceDir(id, destPath, info, src_root_,
                                     !through_link,
                                     through_link || id.dev != dev));
      dev = id.dev;
    }
    if (g_dest_dir_seam) {
      g_dest_dir_seam(destPath);
    }
    TAVRIN_TRY(dirs_.Push(std::move(made.dir), name,
                          made.found == fs::DirFound::kThroughLink, destPath));
    devs_.push_back(dev);
    return {};
  }

 private:
  Guard guard_;
  const std::string clean_dest_;
  const fs::FileInfo dest_root_;
  const bool root_through_link_;
  fs::Dir root_dir_;            // until the root's visit hands it to dirs_
  fs::FileInfo src_root_;       // identity of the source root, once visited
  fs::DirChain dirs_;           // the destination directories on the way down
  std::vector<uint64_t> devs_;  // their devices, by depth
};

// The destination root without trailing separators, so that a link there is
// seen as such; a root directory stays as it is.
std::string rootEntry(const std::string& destDir) {
  std::string entry = destDir;
  const size_t keep = fs::VolumeLength(entry) + 1;
  while (entry.size() > keep && fs::IsSeparator(entry.back())) {
    entry.pop_back();
  }
  return entry;
}

}  // namespace

std::function<void(const std::string& dest_path)> g_dest_dir_seam;

base::Result<void> copyDir(const std::string& srcDir,
                           const std::string& destDir) {
  TAVRIN_TRY(fs::MkdirAll(destDir, 0755));
  const std::string entry = rootEntry(destDir);
  // The root is opened once; everything below goes through this handle. Its
  // identity tells whether the source root is the same directory, and, when
  // the root is a link, whether it leads into the source.
  TAVRIN_TRY_ASSIGN(fs::OpenedDir root, fs::MakeDirAt(fs::At(entry), 0755));
  TAVRIN_TRY_ASSIGN(const fs::FileInfo root_id, fs::Fstat(root.dir, entry));
  if (g_dest_dir_seam) {
    g_dest_dir_seam(entry);
  }
  Mirror mirror(srcDir, destDir, std::move(root), root_id);
  return fs::Walk(
      srcDir, [&mirror](const fs::WalkEntry& e) { return mirror.Visit(e); });
}

}  // namespace internal
