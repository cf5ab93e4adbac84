#pragma once

// What the file-system layer's messages say that differs by platform, taken
// from the platform at hand, so that one expectation serves both systems.
// In a text given to WithSystemTexts these stand for:
//   {missing}   the text for an entry that does not exist
//               (ENOENT; Win32 ERROR_FILE_NOT_FOUND)
//   {not-dir}   a file where a directory is needed on the way
//               (ENOTDIR; Win32 ERROR_PATH_NOT_FOUND)
//   {is-dir}    a directory where a file must go
//               (EISDIR; on Win32 the layer's own "is a directory")
//   {read-dir}  reading a directory opened as a file
//               (EISDIR; Win32 ERROR_INVALID_FUNCTION)
//   {denied}    access refused (EACCES; Win32 ERROR_ACCESS_DENIED)
//   {invalid}   a name the system refuses (EINVAL; Win32 ERROR_INVALID_NAME)
//   {stat}, {lstat}  the operation words of examining an entry
//               ("stat", "lstat"; on Win32 the call that failed, "CreateFile")

#include <cstring>  // strerror
#include <string>
#include <string_view>
#include <utility>

#include "fs/fs.hpp"

#ifndef _WIN32
#  include <cerrno>
#endif

namespace testsupport {

inline std::string WithSystemTexts(std::string text) {
#ifdef _WIN32
  // Win32 error codes (winerror.h).
  const std::pair<std::string_view, std::string> words[] = {
      {"{missing}", fs::SystemText(2)},  // ERROR_FILE_NOT_FOUND
      {"{not-dir}", fs::SystemText(3)},  // ERROR_PATH_NOT_FOUND
      {"{is-dir}", "is a directory"},
      {"{read-dir}", fs::SystemText(1)},   // ERROR_INVALID_FUNCTION
      {"{denied}", fs::SystemText(5)},     // ERROR_ACCESS_DENIED
      {"{invalid}", fs::SystemText(123)},  // ERROR_INVALID_NAME
      {"{stat}", "CreateFile"},
      {"{lstat}", "CreateFile"},
  };
#else
  const std::pair<std::string_view, std::string> words[] = {
      {"{missing}", std::strerror(ENOENT)},
      {"{not-dir}", std::strerror(ENOTDIR)},
      {"{is-dir}", std::strerror(EISDIR)},
      {"{read-dir}", std::strerror(EISDIR)},
      {"{denied}", std::strerror(EACCES)},
      {"{invalid}", std::strerror(EINVAL)},
      {"{stat}", "stat"},
      {"{lstat}", "lstat"},
  };
#endif
  for (const auto& [word, replacement] : words) {
    for (size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + replacement.size())) {
      text.replace(at, word.size(), replacement);
    }
  }
  return text;
}

}  // namespace testsupport
