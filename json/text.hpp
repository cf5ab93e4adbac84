#pragma once

// Byte-level tests that the module's reading and writing share. Private to
// the module.

#include <cstddef>
#include <string_view>

namespace json::detail {

// JSON white space: space, tab, line feed, carriage return.
inline bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the byte there
// does not begin one (stray continuation bytes, overlong forms, surrogates,
// code points above U+10FFFF and sequences cut short all count as ill-formed).
std::size_t Utf8Length(std::string_view s, std::size_t i);

}  // namespace json::detail
