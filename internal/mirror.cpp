// The directory mirroring (copyDir) and the guard that keeps the source out
// of reach of the destination.

#include "mirror.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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

void seam(DestMoment moment, const std::string& path) {
  if (g_dest_seam) {
    g_dest_seam(moment, path);
  }
}

// Keeps the source's bytes out of reach of the destination: a destination
// entry that other paths lead to (a link, a file with more than one name, a
// directory mounted elsewhere too) may be a source entry, and then nothing is
// written there.
//
// The source tree's identities are taken once, on the first question. Where
// the file system shows mounts (POSIX), most runs never ask one (see
// Mirror::Level::outside); where it does not (Win32), a run over an existing
// copy does, since any directory there may be a source one mounted. Where part
// of the source cannot be listed, an entry found nowhere in what could be is
// not known to lie outside it: the answer is then a refusal, never a guess.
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

  // Whether a source entry has the file index `ino`, whatever its volume:
  // where the system shows no mount points, an existing destination file
  // with such an index may be another name of it.
  bool MayBeSource(uint64_t ino) {
    indexOnce();
    auto it = ids_.lower_bound({ino, 0});
    return it != ids_.end() && it->first.first == ino;
  }

  // Whether an existing destination directory with the file index `ino`
  // needs its whole identity to be judged: a source entry has that index, or
  // part of the source could not be listed, and then a directory on another
  // volume may be one of it.
  bool NeedsVolume(uint64_t ino) {
    return MayBeSource(ino) || unlisted_.has_value();
  }

  // Refuses the existing destination `destPath`, found as `found`, when it is
  // an entry of the source tree; `kind` is "file" or "directory".
  base::Result<void> NotSource(const fs::FileInfo& found,
                               const std::string& destPath, const char* kind) {
    if (const std::string* src = sourcePath(found)) {
      return isSource(kind, destPath, *src);
    }
    return {};
  }

  // As NotSource, for a destination file reached directly with one name that
  // may yet be a source file mounted there, where mounts do not show: a file
  // of the destination's own tree, where that lies inside the source, is
  // only itself.
  base::Result<void> NotMountedSourceFile(const fs::FileInfo& found,
                                          const std::string& destPath) {
    const std::string* src = sourcePath(found);
    if (src != nullptr && !underDestRoot(*src)) {
      return isSource("file", destPath, *src);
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
  // (a link, a mount point); `plain` that it was reached by its own name;
  // `outside` that it can be no source directory but the source root.
  base::Result<void> NotSourceDir(const fs::FileInfo& found,
                                  const std::string& destPath,
                                  const fs::FileInfo& counterpart,
                                  const fs::FileInfo& src_root, bool plain,
                                  bool other_name, bool outside) {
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
    if (outside) {
      return {};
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

  // Refuses a directory on the destination root's way, `destPath`, opened as
  // `found`, when it is a source directory: the root, or a directory about to
  // be made in, would lie in the source where the configuration does not put
  // it. `inside` says that the file system showed it below the source root;
  // `other_name` that it may be a source directory under another name (a
  // link, a mount).
  base::Result<void> NotSourceWay(const fs::FileInfo& found,
                                  const std::string& destPath, bool inside,
                                  bool other_name) {
    if (const std::string* src = sourcePath(found)) {
      return isSource("directory", destPath, *src);
    }
    if (inside && !unlisted_) {
      // Made after the source was indexed, by someone else.
      return Refusal("the destination directory " + destPath +
                     " lies in the source directory " + src_dir_);
    }
    if (inside || other_name) {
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
    indexOnce();
    auto it = ids_.find({id.ino, id.dev});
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

  void indexOnce() {
    if (!indexed_) {
      indexed_ = true;
      index();
    }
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
      const size_t depth = e.depth;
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
    ids_.emplace(std::make_pair(id.ino, id.dev), n);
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
  // The entries of the source by identity (file index first, then device),
  // and the paths asked for so far.
  std::map<std::pair<uint64_t, uint64_t>, size_t> ids_;
  std::map<size_t, std::string> paths_;
};

// Copies the file at `srcFile`, examined as `info`, to `destFile`, creating or
// overwriting it, and gives the copy the permission bits of `info`'s mode
// word. A destination that is the source file itself (through a link or a
// hard link) is passed over untouched; one that is another source file, or
// is not a regular file, stops the run before anything is written to it.
// `expect` says whether the file is likely there already.
base::Result<void> copyFile(const fs::At& srcFile, const fs::At& destFile,
                            const fs::FileInfo& info, fs::Expect expect,
                            Guard& guard) {
  TAVRIN_TRY_ASSIGN(fs::File src, fs::OpenSource(srcFile));
  seam(DestMoment::kBeforeMake, destFile.path);
  // Declared after `src`, so released before it on every way out.
  TAVRIN_TRY_ASSIGN(fs::File dst, fs::OpenDest(destFile, expect));
  seam(DestMoment::kOpened, destFile.path);

  // An existing file is written only once it is known not to be the source.
  // It is written over from its start and then cut where the source ended,
  // not emptied first: file systems commit the blocks of a file emptied and
  // written again at once, a flush per file, where bytes written over in
  // place wait like any others. So a read that fails at the first byte leaves
  // the old file whole.
  uint64_t old_size = 0;
  if (!dst.Created()) {
    TAVRIN_TRY_ASSIGN(const fs::FileInfo dst_info,
                      fs::Fstat(dst, destFile.path, fs::Identity::kLeftOut));
    // A file with one name, reached directly and mounted nowhere, can only
    // be the source file the walk examined (where the two trees meet), told
    // by that examination. Were the source's entry swapped for a link to
    // this file before it was opened, the copy would write the file's own
    // bytes over themselves in place, which loses none.
    const bool other_names =
        dst.ThroughLink() || dst_info.nlink > 1 || dst_info.mount_root;
    const bool one_name = !other_names && dst_info.nlink == 1;
    TAVRIN_TRY_ASSIGN(
        const bool same,
        fs::SameFile(dst, dst_info, destFile.path, src, srcFile.path,
                     one_name && info.is_regular ? &info : nullptr));
    if (same) {
      return {};
    }
    if (!dst_info.is_regular) {
      return fs::NotRegularFile(destFile.path);
    }
    // A file with one name, reached directly and mounted nowhere, is nobody
    // else's. Where mounts do not show, its file index tells whether it may
    // be a source file mounted there.
    if (other_names) {
      TAVRIN_TRY_ASSIGN(const fs::FileInfo id, fs::Fstat(dst, destFile.path));
      TAVRIN_TRY(guard.NotSourceFile(id, destFile.path));
    } else if (!fs::kMountsShown && guard.MayBeSource(dst_info.ino)) {
      TAVRIN_TRY_ASSIGN(const fs::FileInfo id, fs::Fstat(dst, destFile.path));
      TAVRIN_TRY(guard.NotMountedSourceFile(id, destFile.path));
    }
    old_size = dst_info.size;
  }
  seam(DestMoment::kChecked, destFile.path);

  // Only a regular file's examined size is the size of what opens.
  const int64_t size_hint =
      info.is_regular ? static_cast<int64_t>(info.size) : -1;
  TAVRIN_TRY_ASSIGN(
      const uint64_t written,
      fs::CopyData(src, srcFile.path, dst, destFile.path, size_hint));
  if (written < old_size) {
    TAVRIN_TRY(fs::CutAt(dst, written, destFile.path));
  }
  return fs::SetMode(dst, permOf(info), destFile.path);
}

// The destination root without trailing separators, as failures and the
// seam name it; a root directory stays as it is.
std::string rootEntry(const std::string& destDir) {
  std::string entry = destDir;
  const size_t keep = fs::VolumeLength(entry) + 1;
  while (entry.size() > keep && fs::IsSeparator(entry.back())) {
    entry.pop_back();
  }
  return entry;
}

// `path` made absolute and cleaned; "" when that fails.
std::string absOrEmpty(const std::string& path) {
  auto abs = fs::Abs(path);
  return abs ? *abs : std::string();
}

// The visitor of copyDir's walk: mirrors one source entry. Every destination
// directory is made or found and opened through its parent's handle, from the
// root opened once, so what is written lands where the path led when it was
// checked, whatever becomes of the path meanwhile.
class Mirror {
 public:
  Mirror(const std::string& srcDir, const std::string& destDir)
      : guard_(srcDir, destDir),
        src_dir_(srcDir),
        dest_dir_(destDir),
        root_entry_(rootEntry(destDir)),
        clean_dest_(fs::Clean(destDir)),
        dest_prefix_(prefixOf(clean_dest_)),
        dirs_(fs::kHeldDirs) {}

  // Makes the destination root and its missing parents, or finds it, and
  // opens it, once: everything below goes through this handle. Only the
  // deepest directory on its way that exists is reached by path, links
  // followed; that one, and any other found rather than made, is judged by
  // its identity before anything is made in it or written below it: a
  // source directory there stops the run, unless the configuration itself
  // puts the destination at that place inside the source.
  base::Result<void> MakeRoot() {
    // The source's directories as the file system tells them without a walk;
    // a source root that is no directory has none.
    std::optional<fs::Tree> tree;
    if (auto t = fs::Tree::Open(src_dir_); t) {
      tree = std::move(*t);
    }
    abs_src_ = absOrEmpty(src_dir_);
    nested_ = !abs_src_.empty() && isBelow(absOrEmpty(dest_dir_));
    seam(DestMoment::kBeforeMake, root_entry_);
    TAVRIN_TRY_ASSIGN(
        fs::OpenedDir root,
        fs::MkdirAll(dest_dir_, 0755,
                     [&](const fs::OpenedDir& d,
                         const std::string& path) -> base::Result<void> {
                       const std::string& shown =
                           path == dest_dir_ ? root_entry_ : path;
                       seam(DestMoment::kOpened, shown);
                       if (tree) {
                         TAVRIN_TRY(judgeWay(*tree, d, path, shown));
                       }
                       seam(DestMoment::kChecked, shown);
                       return {};
                     }));
    if (root.found == fs::DirFound::kCreated) {
      seam(DestMoment::kOpened, root_entry_);
      seam(DestMoment::kChecked, root_entry_);
    }
    // Its identity tells whether the source root is the same directory.
    TAVRIN_TRY_ASSIGN(dest_root_, fs::Fstat(root.dir, root_entry_));
    guard_.SetDestRoot(dest_root_);
    root_created_ = root.found == fs::DirFound::kCreated;
    if (tree) {
      const auto within = tree->Holds(root.dir, root_entry_);
      root_outside_ = within && *within == fs::Within::kNo;
    }
    root_dir_ = std::move(root.dir);
    return {};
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
      src_root_ = info;
      TAVRIN_TRY(dirs_.Push(std::move(root_dir_), "", false, clean_dest_));
      levels_.push_back({dest_root_.dev, root_created_, root_outside_});
      // The root's destination is the destination root, made and opened by
      // MakeRoot; its mode stays as MakeRoot left it.
      if (info.is_dir) {
        return {};
      }
      TAVRIN_TRY_ASSIGN(const fs::Dir* root, dirs_.Top(clean_dest_));
      return copyFile(e.at, fs::At(*root, fs::kThisDir, clean_dest_), info,
                      fs::Expect::kNew, guard_);
    }

    // The destination path in one buffer kept for the whole walk, as the
    // walk keeps the source's: a file costs no allocation.
    dest_.assign(dest_prefix_);
    dest_.append(e.rel);
    const std::string& destPath = dest_;
    const char* name = e.name;
    // Deeper directories are done with: the walk has left them.
    while (dirs_.Depth() > e.depth) {
      dirs_.Pop();
      levels_.pop_back();
    }
    auto top = dirs_.Top(destPath);
    if (!top) {
      // What failed to open again is the directory of this entry; its path
      // is formed only now.
      base::Error err = top.error();
      err.path = fs::ParentOf(destPath);
      return err;
    }
    const fs::At dest(**top, name, destPath);
    const Level& up = levels_.back();
    if (!info.is_dir) {
      return copyFile(e.at, dest, info,
                      up.created ? fs::Expect::kNew : fs::Expect::kExisting,
                      guard_);
    }

    seam(DestMoment::kBeforeMake, destPath);
    TAVRIN_TRY_ASSIGN(fs::OpenedDir made, fs::MakeDirAt(dest, info.mode));
    seam(DestMoment::kOpened, destPath);
    Level level{up.dev, made.found == fs::DirFound::kCreated, up.outside};
    if (!level.created) {
      // One status per existing directory: it may be a source directory
      // under another name (a link, a mount).
      TAVRIN_TRY_ASSIGN(const fs::FileInfo id,
                        existingDir(made.dir, destPath, info, up.dev));
      const bool through_link = made.found == fs::DirFound::kThroughLink;
      const bool plain = !through_link && !id.mount_root;
      const bool other_name = !plain || id.dev != up.dev;
      level.outside = up.outside && !other_name && !id.SameFile(info);
      TAVRIN_TRY(guard_.NotSourceDir(id, destPath, info, src_root_, plain,
                                     other_name, level.outside));
      level.dev = id.dev;
    }
    seam(DestMoment::kChecked, destPath);
    TAVRIN_TRY(dirs_.Push(std::move(made.dir), name,
                          made.found == fs::DirFound::kThroughLink, destPath));
    levels_.push_back(level);
    return {};
  }

 private:
  // The identity of the existing destination directory `d`, which mirrors
  // `counterpart`, below a directory on the device `parent_dev`. Where the
  // file index costs less alone (Win32), the volume is asked for only where
  // the index is a source directory's, or where the guard needs it for
  // another reason; elsewhere it is taken as its parent's, which then tells
  // nothing more than the index.
  base::Result<fs::FileInfo> existingDir(const fs::Dir& d,
                                         const std::string& destPath,
                                         const fs::FileInfo& counterpart,
                                         uint64_t parent_dev) {
    const std::optional<uint64_t> index = fs::IndexWithoutVolume(d);
    if (!index || *index == 0 || *index == counterpart.ino ||
        *index == src_root_.ino || guard_.NeedsVolume(*index)) {
      return fs::Fstat(d, destPath);
    }
    fs::FileInfo id;
    id.is_dir = true;
    id.ino = *index;
    id.dev = parent_dev;
    return id;
  }

  // Judges the directory `d` on the root's way, at `path` (`shown` in
  // failures), found rather than made: see MakeRoot.
  base::Result<void> judgeWay(const fs::Tree& tree, const fs::OpenedDir& d,
                              const std::string& path,
                              const std::string& shown) {
    TAVRIN_TRY_ASSIGN(const fs::FileInfo id, fs::Fstat(d.dir, shown));
    if (!src_top_) {
      TAVRIN_TRY_ASSIGN(src_top_, fs::Fstat(tree.Top(), src_dir_));
    }
    if (path == dest_dir_ && id.SameFile(*src_top_)) {
      return {};  // the same directory: the walk refuses it at the root
    }
    TAVRIN_TRY_ASSIGN(const fs::Within within, tree.Holds(d.dir, shown));
    if (within == fs::Within::kNo || configuredPlace(tree, path, id)) {
      return {};
    }
    return guard_.NotSourceWay(id, shown, within == fs::Within::kYes,
                               within == fs::Within::kMountOnTheWay ||
                                   d.found == fs::DirFound::kThroughLink ||
                                   id.mount_root);
  }

  // Whether the absolute, cleaned path `abs` is the source root's or lies
  // below it ("/a/bc" does not lie below "/a/b"; on Windows letter case
  // aside, as the system reads names).
  bool isBelow(const std::string& abs) const {
    if (abs.empty() || abs.size() < abs_src_.size()) {
      return false;
    }
    const auto fold = [](char c) {
      return fs::kNativeStyle == fs::PathStyle::kWindows && c >= 'A' && c <= 'Z'
                 ? static_cast<char>(c - 'A' + 'a')
                 : c;
    };
    for (size_t i = 0; i < abs_src_.size(); ++i) {
      if (fold(abs[i]) != fold(abs_src_[i])) {
        return false;
      }
    }
    return abs.size() == abs_src_.size() ||
           fs::IsSeparator(abs[abs_src_.size()]) ||
           fs::IsSeparator(abs_src_.back());
  }

  // Whether the directory at `path` on the root's way, examined as `id`, is
  // where the configuration places it inside the source: the destination's
  // path, made absolute and cleaned, lies below the source root's, so does
  // `path`'s, and the names between the source root and `path` lead to `id`
  // without following a link.
  bool configuredPlace(const fs::Tree& tree, const std::string& path,
                       const fs::FileInfo& id) const {
    const std::string here = absOrEmpty(path);
    if (!nested_ || !isBelow(here)) {
      return false;
    }
    std::string_view rel = std::string_view(here).substr(abs_src_.size());
    std::optional<fs::Dir> held;
    const fs::Dir* at = &tree.Top();
    while (!rel.empty()) {
      while (!rel.empty() && fs::IsSeparator(rel[0])) {
        rel.remove_prefix(1);
      }
      size_t end = 0;
      while (end < rel.size() && !fs::IsSeparator(rel[end])) {
        ++end;
      }
      if (end == 0) {
        break;
      }
      const std::string name(rel.substr(0, end));
      rel.remove_prefix(end);
      auto next = fs::ReopenAt(*at, name.c_str(), path, fs::Follow::kNo);
      if (!next) {
        return false;
      }
      held = std::move(*next);
      at = &*held;
    }
    const auto found = fs::Fstat(*at, path);
    return found && found->SameFile(id);
  }

  // `clean`, the cleaned destination root, as the start of its entries'
  // paths: what JoinClean puts before a relative path.
  static std::string prefixOf(const std::string& clean) {
    std::string prefix = fs::JoinClean(clean, "x");
    prefix.pop_back();
    return prefix;
  }

  // A destination directory on the way down.
  struct Level {
    uint64_t dev;  // its device
    bool created;  // made by this run: it holds nothing but what it copies
    // Known to be no source directory, without the guard's index. The
    // source's directories lie below its root by the file system's own
    // links to parents, since nothing is mounted in the source (a directory
    // has one parent, a mount root aside). So a directory reached by its own
    // name (no link, no mount root, the device of its parent) from one that
    // is no source directory is none either, unless it is the source root
    // itself, which NotSourceDir tells by identity. The destination root
    // starts the chain where the file system shows it outside the source
    // with nothing mounted there (Tree::Holds). That is the usual case, so
    // most runs never ask the guard.
    bool outside;
  };

  Guard guard_;
  const std::string src_dir_;
  const std::string dest_dir_;
  const std::string root_entry_;
  const std::string clean_dest_;
  const std::string dest_prefix_;
  std::string dest_;     // the destination path of the entry in hand
  std::string abs_src_;  // the source root made absolute and cleaned
  std::optional<fs::FileInfo> src_top_;  // the source tree's top, once asked
  bool nested_ = false;        // the destination configured inside the source
  fs::FileInfo dest_root_;     // identity of the destination root
  fs::Dir root_dir_;           // until the root's visit hands it to dirs_
  fs::FileInfo src_root_;      // identity of the source root, once visited
  bool root_created_ = false;  // the destination root made by this run
  bool root_outside_ = false;  // see Level::outside
  fs::DirChain dirs_;          // the destination directories on the way down
  std::vector<Level> levels_;  // what is known of them, by depth
};

}  // namespace

std::function<void(DestMoment moment, const std::string& dest_path)>
    g_dest_seam;

base::Result<void> copyDir(const std::string& srcDir,
                           const std::string& destDir) {
  Mirror mirror(srcDir, destDir);
  TAVRIN_TRY(mirror.MakeRoot());
  return fs::Walk(
      srcDir, [&mirror](const fs::WalkEntry& e) { return mirror.Visit(e); });
}

}  // namespace internal
