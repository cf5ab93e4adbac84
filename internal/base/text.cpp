/*
 * Decodes, encodes, quotes, folds and splits text byte by byte, without locale or shared state.
 * Quote is the centre: it walks its input with DecodeRune, asks printableRune about what lies
 * beyond ASCII, and writes the rest as escapes through AppendHex. Malformed UTF-8 is no failure
 * here, since it comes back as a one-byte step that the caller can show and pass over. The error
 * helpers at the end put a position in front of a message and leave the operation empty, so the
 * text is shown without a path.
 */
#include "base/text.hpp"

namespace base {
namespace {

// Whether a code point beyond ASCII is shown as it stands. Unassigned code
// points are taken as printable.
bool printableRune(int32_t r) {
  // The last test catches the two final code points of every plane: 0x1FFFE and 0x1FFFF both give
  // 0xFFFE once masked.
  return !(r <= 0xA0 || r == 0xAD || r == 0x1680 ||
           (r >= 0x2000 && r <= 0x200F) || (r >= 0x2028 && r <= 0x202F) ||
           (r >= 0x205F && r <= 0x206F) || r == 0x3000 || r == 0xFEFF ||
           (r >= 0xFFF9 && r <= 0xFFFB) || (r >= 0x600 && r <= 0x605) ||
           r == 0x61C || r == 0x6DD || r == 0x70F || r == 0x180E ||
           r == 0x110BD || (r >= 0xE0000 && r <= 0xE007F) ||
           (r >= 0xE000 && r <= 0xF8FF) || r >= 0xF0000 ||
           (r >= 0xFDD0 && r <= 0xFDEF) || (r & 0xFFFE) == 0xFFFE);
}

}  // namespace

std::pair<int32_t, size_t> DecodeRune(std::string_view s) {
  // Reads the first byte unchecked, hence the need for non-empty input. The cast matters where
  // char is signed, as 0xE4 would otherwise be negative and pass the ASCII test.
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    return {b0, 1};
  }
  size_t len;
  int32_t r;
  int32_t min;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; lead bytes
  // above 0xF4 would pass U+10FFFF.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, r = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, r = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, r = b0 & 0x07, min = 0x10000;
  } else {
    return {-1, 1};
  }
  if (s.size() < len) {
    return {-1, 1};
  }
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    // Each following byte must look like 10xxxxxx. Failing with length 1, not k, lets the caller
    // try again at the very next byte.
    if ((b & 0xC0) != 0x80) {
      return {-1, 1};
    }
    r = (r << 6) | (b & 0x3F);
  }
  // Needs the whole value: E0 80 80 decodes to 0, below the minimum 0x800, ED A0 80 to the
  // surrogate 0xD800, and F4 90 80 80 to 0x110000.
  if (r < min || r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) {
    return {-1, 1};
  }
  return {r, len};
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // For 0xE9 the upper bits give 0xC0 | 3 = C3 and the lower six 0x80 | 0x29 = A9.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendHex(std::string& out, uint32_t v, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Starts at the highest wanted digit: two digits use shifts 4 and 0, and anything above them is
  // dropped. More than eight digits would shift a 32-bit value too far.
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kHex[(v >> shift) & 0xF]);
  }
}

std::string Quote(std::string_view s) {
  std::string out = "\"";
  while (!s.empty()) {
    auto [r, width] = DecodeRune(s);
    // The width is 1 here, so a cut sequence such as E4 B8 comes out as two separate escapes,
    // \xe4\xb8.
    if (r < 0) {
      out += "\\x";
      AppendHex(out, static_cast<unsigned char>(s[0]), 2);
    } else if (r == '"' || r == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(r));
    } else if (r >= 0x20 && r < 0x7F) {
      out.push_back(static_cast<char>(r));
    } else if (r >= 0x80 && printableRune(r)) {
      out.append(s.substr(0, width));
    } else {
      // Left for this switch are ASCII controls, delete and the code points that printableRune
      // refused.
      switch (r) {
        case '\a':
          out += "\\a";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\v':
          out += "\\v";
          break;
        default:
          if (r < 0x20 || r == 0x7F) {
            out += "\\x";
            AppendHex(out, static_cast<uint32_t>(r), 2);
          } else if (r < 0x10000) {
            out += "\\u";
            AppendHex(out, static_cast<uint32_t>(r), 4);
          } else {
            out += "\\U";
            AppendHex(out, static_cast<uint32_t>(r), 8);
          }
      }
    }
    s.remove_prefix(width);
  }
  out.push_back('"');
  return out;
}

std::string EscapeLineBreaks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Going by bytes cannot damage UTF-8, since the bytes of a multi-byte sequence are all 0x80 or
  // above.
  for (const char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string LowerAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return s;
}

std::string UpperAscii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return s;
}

bool EqualFoldAscii(std::string_view a, std::string_view b) {
  // Also keeps b[i] in range in the loop below.
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') {
      x = static_cast<char>(x - 'A' + 'a');
    }
    if (y >= 'A' && y <= 'Z') {
      y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> SplitDots(std::string_view s) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = s.find('.', start);
    if (dot == std::string_view::npos) {
      // The rest after the last dot is always added, so the result is never empty. After a
      // trailing dot, start equals the size and substr gives an empty part.
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, dot - start));
    start = dot + 1;
  }
}

size_t BomLength(std::string_view s) {
  // substr shortens itself to what is there, so input under three bytes simply compares unequal.
  return s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::string LineColumn(long long line, long long column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

Error ErrorAt(long long line, std::string_view what) {
  return Error::Msg("line " + std::to_string(line) + ": " + std::string(what));
}

Error ErrorAt(long long line, long long column, std::string_view what) {
  return Error::Msg(LineColumn(line, column) + ": " + std::string(what));
}

}  // namespace base
