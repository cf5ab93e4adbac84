#pragma once

// What the two backends share, written once: the way into the private state
// of Dir and File, and the steps both systems take alike (defined in
// fs.cpp). Only fs.cpp and the backend files include this header.

#include <cstdint>
#include <optional>
#include <string>

#include "fs/fs.hpp"

namespace fs {

// Whether a file created in a directory gets exactly NewFileMode() (see
// Dir::PlainCreateMode), or nobody knows.
enum class CreateMode { kUnknown, kPlain };

class DirAccess {
 public:
  static Dir Make(intptr_t handle, CreateMode create_mode) {
    Dir d;
    d.handle_ = Handle(handle);
    d.plain_create_mode_ = create_mode == CreateMode::kPlain;
    return d;
  }
};

// How a file came to be open: made by this open, or there before; reached by
// its own name, or through a symbolic link.
enum class Origin { kExisting, kCreated };
enum class Route { kDirect, kThroughLink };

class FileAccess {
 public:
  // `mode` is the file's permission bits where they are known without asking.
  static File Make(intptr_t handle, Origin origin, std::optional<uint32_t> mode,
                   Route route = Route::kDirect) {
    File f;
    f.handle_ = Handle(handle);
    f.created_ = origin == Origin::kCreated;
    f.through_link_ = route == Route::kThroughLink;
    f.mode_known_ = mode.has_value();
    f.mode_ = mode.value_or(0);
    return f;
  }
  static void SetMode(File& f, uint32_t mode) {
    f.mode_known_ = true;
    f.mode_ = mode;
  }
  // The file's permission bits where they are known.
  static std::optional<uint32_t> Mode(const File& f) {
    return f.mode_known_ ? std::optional<uint32_t>(f.mode_) : std::nullopt;
  }
};

// What MkdirAll's search for the deepest existing directory finds at `path`,
// links followed: a directory, opened as a base (as MakeDirAt opens one), or
// something else (`is_dir` false, nothing open). A failure (operation word
// "open") when nothing can be opened there.
struct PathBase {
  Dir dir;
  bool is_dir = false;
};
Result<PathBase> OpenPathBase(const std::string& path);

// A write that took no bytes: operation word "write", `path`, "short write".
Error ShortWrite(const std::string& path);

}  // namespace fs
