#pragma once

// Small text helpers shared by the layers that show, build or parse text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.hpp"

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

// `s` with each line feed as \n and each carriage return as \r, every other
// byte as it stands: text from outside (a file name, a configured value) put
// into a message that is one line by design keeps it one line.
std::string EscapeLineBreaks(std::string_view s);

// `s` with A-Z lower-cased (or a-z upper-cased); other bytes, UTF-8 included,
// stay as they are, so keys fold the same in every locale.
std::string LowerAscii(std::string s);
std::string UpperAscii(std::string s);

// Whether `a` and `b` are equal once A-Z are folded to a-z.
bool EqualFoldAscii(std::string_view a, std::string_view b);

// `s` cut at every '.': "a..b" gives {"a", "", "b"}, "" gives {""}.
std::vector<std::string> SplitDots(std::string_view s);

// 3 when `s` begins with the UTF-8 byte-order mark, else 0.
size_t BomLength(std::string_view s);

// The value of hexadecimal digit `c` (either case), or -1.
int HexDigitValue(char c);

// A place in a file's text as messages show it: "line N, column M".
std::string LineColumn(long long line, long long column);

// An error placed in a file's text: "line N: what" and
// "line N, column M: what".
Error ErrorAt(long long line, std::string_view what);
Error ErrorAt(long long line, long long column, std::string_view what);

}  // namespace base
