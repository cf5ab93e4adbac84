#pragma once

// The text of a YAML scalar read from what is written for it, as YAML 1.2
// reads it: the escapes of double quotes, '' in single quotes, the folding of
// line breaks in flow scalars, and the indentation, folding and chomping of
// block scalars. The YAML parser finds where each scalar stands and checks
// its syntax; this reads the text it stands for, so that every byte of a
// value comes from the text or from an escape in it.
//
// Line breaks are LF, CR LF and CR alone, each read as one line feed; NEL, LS
// and PS are characters. White space is blanks and tabs.

#include <cstddef>
#include <string>
#include <string_view>

namespace reader {

enum class YamlScalarStyle {
  kPlain,
  kSingleQuoted,
  kDoubleQuoted,
  kLiteral,  // |
  kFolded,   // >
};

// A scalar's text, or where in what is written for it the text cannot be
// read and why (an escape YAML does not have, or one that names no
// character): then `error` is not empty and `error_at` is an offset into
// the written text.
struct YamlScalarText {
  std::string text;
  std::string error;
  size_t error_at = 0;
};

// A plain or quoted scalar from `written`: a plain scalar from its first
// character to its last, a quoted one between its quotes.
YamlScalarText ReadFlowScalar(YamlScalarStyle style, std::string_view written);

// What a block scalar's header says: its indentation indicator (0 when there
// is none) and its chomping indicator ('-' strip, '+' keep, 0 clip).
struct YamlBlockHeader {
  int indent = 0;
  char chomping = 0;
};

// The header's indicators from the text after the '|' or '>'; nothing when
// that text begins with no header (the parser has checked the header, so a
// caller that gets nothing has looked in the wrong place).
bool ReadYamlBlockHeader(std::string_view after_indicator,
                         YamlBlockHeader& header);

// A literal or folded scalar from `lines`: the text from the line after its
// header to where the scalar ends, as written. `parent_indent` is the
// indentation of the block collection the scalar stands in (the column of
// its keys or dashes, counted from 0), -1 for a scalar at the top of a
// document; an indentation indicator counts from it. Lines less indented
// than the content are empty lines. A last line without a line break is a
// line when `at_end` (the text ends there, as if with a line break), and
// otherwise the indentation of the line that ends the scalar.
std::string ReadBlockScalar(YamlScalarStyle style,
                            const YamlBlockHeader& header, int parent_indent,
                            std::string_view lines, bool at_end);

}  // namespace reader
