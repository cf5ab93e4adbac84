#include <algorithm>
#include <ctime>  // std::time
#include <utility>

#include "base/text.hpp"
#include "fs/fs.hpp"
#include "proc/proc.hpp"
#include "reader/parsers.hpp"
#include "reader/reader.hpp"

// Locating the configuration file: the search directories and the candidates
// tried in each.

namespace reader {

namespace {

bool isAlphaNum(char c) {
  return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

bool isShellSpecial(char c) {
  return c == '*' || c == '#' || c == '$' || c == '@' || c == '!' || c == '?' ||
         c == '-' || (c >= '0' && c <= '9');
}

// The variable name after a '$' at the start of `s`, and how many bytes the
// reference takes. An empty name with a width means bad syntax ("${}", an
// unclosed "${"), which is dropped; an empty name with width 0 means the '$'
// stands for itself.
std::pair<std::string_view, size_t> shellName(std::string_view s) {
  if (s[0] == '{') {
    if (s.size() > 2 && isShellSpecial(s[1]) && s[2] == '}') {
      return {s.substr(1, 1), 3};
    }
    for (size_t i = 1; i < s.size(); ++i) {
      if (s[i] == '}') {
        if (i == 1) {
          return {{}, 2};
        }
        return {s.substr(1, i - 1), i + 1};
      }
    }
    return {{}, 1};
  }
  if (isShellSpecial(s[0])) {
    return {s.substr(0, 1), 1};
  }
  size_t i = 0;
  while (i < s.size() && isAlphaNum(s[i])) {
    ++i;
  }
  return {s.substr(0, i), i};
}

// Replaces $NAME and ${NAME} by the variable's value, empty when unset.
std::string expandEnv(std::string_view s) {
  std::string out;
  size_t i = 0;
  for (size_t j = 0; j < s.size(); ++j) {
    if (s[j] != '$' || j + 1 >= s.size()) {
      continue;
    }
    out.append(s.substr(i, j - i));
    auto [name, width] = shellName(s.substr(j + 1));
    if (name.empty() && width == 0) {
      out.push_back('$');
    } else if (!name.empty()) {
      out.append(proc::Getenv(std::string(name)).value_or(""));
    }
    j += width;
    i = j + 1;
  }
  out.append(s.substr(std::min(i, s.size())));
  return out;
}

// `dir` with $HOME and other references expanded, made absolute and cleaned.
// When no absolute form can be had, says so on standard output and gives the
// empty path, which leaves the candidates relative to the working directory.
std::string resolveDir(std::string_view dir) {
  std::string expanded(dir);
  // Only the system's own separator ends the name: on Windows "$HOME/x" is
  // an ordinary reference to a variable HOME.
  constexpr std::string_view kHome = "$HOME";
  if (dir == kHome ||
      (dir.size() > kHome.size() && dir.substr(0, kHome.size()) == kHome &&
       dir[kHome.size()] == fs::kSeparator)) {
    expanded = proc::HomeDir() + std::string(dir.substr(kHome.size()));
  }
  expanded = expandEnv(expanded);
  auto abs = fs::Abs(expanded);
  if (!abs) {
    proc::WriteStdout("ERROR " +
                      proc::FormatLogLine("could not discover absolute path: " +
                                              abs.error().Text(),
                                          std::time(nullptr)));
    return "";
  }
  return *abs;
}

// A candidate counts when it exists and is not a directory; one that cannot be
// examined counts as absent.
bool isFile(const std::string& path) {
  auto st = fs::Stat(path);
  return st && !st->is_dir;
}

}  // namespace

void Reader::AddSearchDir(std::string_view dir) {
  if (dir.empty()) {
    return;
  }
  std::string resolved = resolveDir(dir);
  if (std::find(search_dirs_.begin(), search_dirs_.end(), resolved) ==
      search_dirs_.end()) {
    search_dirs_.push_back(std::move(resolved));
  }
}

base::Result<std::string> Reader::Locate() const {
  for (const std::string& dir : search_dirs_) {
    for (const Format& format : kFormats) {
      std::string candidate =
          fs::Join(dir, base_name_ + "." + std::string(format.extension));
      if (isFile(candidate)) {
        return candidate;
      }
    }
    if (!format_.empty()) {
      std::string candidate = fs::Join(dir, base_name_);
      if (isFile(candidate)) {
        return candidate;
      }
    }
  }
  std::string dirs = "[";
  for (size_t i = 0; i < search_dirs_.size(); ++i) {
    if (i > 0) {
      dirs += ' ';
    }
    dirs += search_dirs_[i];
  }
  dirs += ']';
  return base::Error::Msg("Config File " + base::Quote(base_name_) +
                          " Not Found in " + base::Quote(dirs));
}

}  // namespace reader
