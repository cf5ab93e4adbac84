/*
 * Joins an error's parts into text, escaping line breaks only in the path.
 */
#include "base/result.hpp"

#include "base/text.hpp"

namespace base {

std::string Error::Text() const {
  if (op.empty()) {
    return message;
  }
  return op + " " + EscapeLineBreaks(path) + ": " + message;
}

}  // namespace base
