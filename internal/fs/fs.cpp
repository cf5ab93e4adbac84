#include "fs/fs.hpp"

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

}  // namespace fs
