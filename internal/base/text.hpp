#pragma once

// Small UTF-8 helpers shared by the layers that show or build text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace base {

// Decodes the UTF-8 sequence at the start of non-empty `s`: the code point and
// its length, or {-1, 1} for a byte that does not begin a well-formed sequence
// (overlong forms, surrogates and cut sequences included).
std::pair<int32_t, size_t> DecodeRune(std::string_view s);

// Appends code point `cp` (at most U+10FFFF) to `out` as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp);

// Appends `v` as `digits` lower-case hexadecimal digits.
void AppendHex(std::string& out, uint32_t v, int digits);

// `s` in double quotes as messages show a name: '"' and '\' escaped, control
// characters as \a \b \f \n \r \t \v or \xNN, a byte that begins no
// well-formed UTF-8 sequence as \xNN, invisible or unassigned-for-text code
// points beyond ASCII (C1 controls, spaces and separators other than the
// ASCII blank, format characters, private use, non-characters) as \uNNNN or
// \UNNNNNNNN; printable characters beyond ASCII stand unchanged.
std::string Quote(std::string_view s);

}  // namespace base
