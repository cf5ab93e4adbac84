#include "reader/yaml_scalar.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/text.hpp"

namespace reader {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The length of the line break at `i` of `s`: 2 for CR LF, 1 for LF or CR
// alone, 0 where none begins (the end of `s` included).
size_t breakLength(std::string_view s, size_t i) {
  if (i >= s.size()) {
    return 0;
  }
  if (s[i] == '\r') {
    return i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
  }
  return s[i] == '\n' ? 1 : 0;
}

// From the start of a line inside a flow scalar: past the empty lines (white
// space alone) and the white space that begins the next line, counting the
// empty lines. Gives where the next line's text begins, or the end.
size_t skipEmptyLines(std::string_view s, size_t i, size_t& empty) {
  for (;;) {
    size_t j = i;
    while (j < s.size() && isBlank(s[j])) {
      ++j;
    }
    const size_t brk = breakLength(s, j);
    if (brk == 0) {
      return j;
    }
    ++empty;
    i = j + brk;
  }
}

// The value of the `digits` hexadecimal digits at `i` of `s`, or -1.
int64_t hexAt(std::string_view s, size_t i, size_t digits) {
  if (s.size() < i + digits) {
    return -1;
  }
  int64_t v = 0;
  for (size_t k = 0; k < digits; ++k) {
    const int d = base::HexDigitValue(s[i + k]);
    if (d < 0) {
      return -1;
    }
    v = v * 16 + d;
  }
  return v;
}

// The escapes of one character after the backslash, and the characters
// they stand for.
constexpr std::pair<char, uint32_t> kEscapes[] = {
    {'0', 0},    {'a', 0x07},   {'b', 0x08},   {'t', 0x09},  {'\t', 0x09},
    {'n', 0x0A}, {'v', 0x0B},   {'f', 0x0C},   {'r', 0x0D},  {'e', 0x1B},
    {' ', ' '},  {'"', '"'},    {'/', '/'},    {'\\', '\\'}, {'N', 0x85},
    {'_', 0xA0}, {'L', 0x2028}, {'P', 0x2029},
};

// One escape of a double-quoted scalar, its backslash at `i`, other than an
// escaped line break: appends what it stands for and gives its length, or
// gives 0 and says why in `error`.
size_t readEscape(std::string_view s, size_t i, std::string& out,
                  std::string& error) {
  if (i + 1 >= s.size()) {
    error = "a backslash ends the double-quoted scalar";
    return 0;
  }
  for (const auto& [name, c] : kEscapes) {
    if (s[i + 1] == name) {
      base::AppendUtf8(out, c);
      return 2;
    }
  }
  if (s[i + 1] != 'x' && s[i + 1] != 'u' && s[i + 1] != 'U') {
    error = "invalid escape '" + std::string(1, s[i + 1]) +
            "' in double-quoted string";
    return 0;
  }
  const size_t digits = s[i + 1] == 'x' ? 2 : s[i + 1] == 'u' ? 4 : 8;
  int64_t c = hexAt(s, i + 2, digits);
  size_t length = 2 + digits;
  if (c < 0) {
    error = "double-quoted scalar has invalid hex escape";
    return 0;
  }
  // A character beyond U+FFFF in \u escapes is written as a surrogate pair,
  // as JSON writes it.
  if (digits == 4 && c >= 0xD800 && c <= 0xDBFF && s.size() >= i + 12 &&
      s[i + 6] == '\\' && s[i + 7] == 'u') {
    const int64_t low = hexAt(s, i + 8, 4);
    if (low >= 0xDC00 && low <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      length += 6;
    }
  }
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    error = "double-quoted scalar has invalid UTF8 escape";
    return 0;
  }
  base::AppendUtf8(out, static_cast<uint32_t>(c));
  return length;
}

}  // namespace

YamlScalarText ReadFlowScalar(YamlScalarStyle style, std::string_view written) {
  const std::string_view s = written;
  YamlScalarText r;
  std::string& out = r.text;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (isBlank(c)) {
      // White space before a line break goes with the break; elsewhere,
      // the ends of a quoted scalar included, it is text.
      size_t j = i;
      while (j < s.size() && isBlank(s[j])) {
        ++j;
      }
      if (breakLength(s, j) == 0) {
        out.append(s.substr(i, j - i));
      }
      i = j;
    } else if (const size_t brk = breakLength(s, i)) {
      // A line break folds into a blank, or into the line feeds of the
      // empty lines after it.
      size_t empty = 0;
      i = skipEmptyLines(s, i + brk, empty);
      if (empty == 0) {
        out += ' ';
      } else {
        out.append(empty, '\n');
      }
    } else if (style == YamlScalarStyle::kSingleQuoted && c == '\'') {
      out += '\'';
      i += i + 1 < s.size() && s[i + 1] == '\'' ? 2 : 1;
    } else if (style == YamlScalarStyle::kDoubleQuoted && c == '\\') {
      if (const size_t escaped = breakLength(s, i + 1)) {
        // An escaped line break joins the lines: the white space before
        // the backslash stays, the break and the next line's indentation
        // go, and empty lines after it are line feeds.
        size_t empty = 0;
        i = skipEmptyLines(s, i + 1 + escaped, empty);
        out.append(empty, '\n');
        continue;
      }
      const size_t length = readEscape(s, i, out, r.error);
      if (length == 0) {
        r.error_at = i;
        r.text.clear();
        return r;
      }
      i += length;
    } else {
      out += c;
      ++i;
    }
  }
  return r;
}

bool ReadYamlBlockHeader(std::string_view after_indicator,
                         YamlBlockHeader& header) {
  header = YamlBlockHeader();
  size_t i = 0;
  for (; i < 2 && i < after_indicator.size(); ++i) {
    const char c = after_indicator[i];
    if (c >= '1' && c <= '9' && header.indent == 0) {
      header.indent = c - '0';
    } else if ((c == '-' || c == '+') && header.chomping == 0) {
      header.chomping = c;
    } else {
      break;
    }
  }
  return i == after_indicator.size() || isBlank(after_indicator[i]) ||
         breakLength(after_indicator, i) != 0;
}

std::string ReadBlockScalar(YamlScalarStyle style,
                            const YamlBlockHeader& header, int parent_indent,
                            std::string_view lines, bool at_end) {
  const bool folded = style == YamlScalarStyle::kFolded;
  // The content's indentation: given by the header, counted from the
  // collection's (from 0 at the top), or that of the first line with text.
  bool indent_known = header.indent > 0;
  size_t indent =
      indent_known
          ? static_cast<size_t>(std::max(parent_indent, 0) + header.indent)
          : 0;
  std::string out;
  bool any_text = false;
  bool last_spaced = false;  // the last text line begins with white space
  size_t empty = 0;          // empty lines since the last text line
  size_t i = 0;
  while (i < lines.size()) {
    size_t end = i;
    while (end < lines.size() && lines[end] != '\n' && lines[end] != '\r') {
      ++end;
    }
    const size_t brk = breakLength(lines, end);
    if (brk == 0 && !at_end) {
      break;  // the indentation of the line after the scalar
    }
    const std::string_view line = lines.substr(i, end - i);
    i = end + brk;
    size_t spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ') {
      ++spaces;
    }
    if (!indent_known && spaces < line.size()) {
      indent = spaces;
      indent_known = true;
    }
    // A line of blanks no longer than the indentation is empty, and so is
    // one less indented (the parser lets no text through there).
    if (!indent_known || spaces < indent || line.size() <= indent) {
      ++empty;
      continue;
    }
    const std::string_view text = line.substr(indent);
    const bool spaced = isBlank(text[0]);
    if (!any_text) {
      out.append(empty, '\n');
    } else if (!folded || spaced || last_spaced) {
      // A literal keeps every line break; a folded scalar keeps those
      // next to a line that begins with white space.
      out.append(1 + empty, '\n');
    } else if (empty == 0) {
      out += ' ';
    } else {
      out.append(empty, '\n');
    }
    out.append(text);
    any_text = true;
    last_spaced = spaced;
    empty = 0;
  }
  // Chomping: strip drops the last line break and the empty lines after
  // it, clip keeps the break alone, keep keeps all.
  if (header.chomping == '+') {
    out.append((any_text ? 1 : 0) + empty, '\n');
  } else if (header.chomping != '-' && any_text) {
    out += '\n';
  }
  return out;
}

}  // namespace reader
