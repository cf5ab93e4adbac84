// HCL's JSON form: a file whose first token is '{' is JSON text, read as the
// HCL that says the same: each member is `key = value`, so an object value
// becomes a list of tables and a repeated key appends as in HCL; `null` is a
// null value. From that '{' on, JSON's rules hold: no comments, and numbers as
// JSON writes them (no octal, hexadecimal or '+').

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "reader/hcl_syntax.hpp"

namespace reader::hcl {

// JSON's number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?, so no
// leading zeros (HCL's octal), no hexadecimal and no '+'.
bool Lexer::isJsonNumber(std::string_view s) {
  size_t i = 0;
  auto digits = [&] {
    const size_t from = i;
    while (i < s.size() && isDigit(s[i])) {
      ++i;
    }
    return i - from;
  };
  if (i < s.size() && s[i] == '-') {
    ++i;
  }
  const size_t int_start = i;
  const size_t int_digits = digits();
  if (int_digits == 0 || (int_digits > 1 && s[int_start] == '0')) {
    return false;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (digits() == 0) {
      return false;
    }
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
      ++i;
    }
    if (digits() == 0) {
      return false;
    }
  }
  return i == s.size();
}

// The escapes of JSON: \" \\ \/ \b \f \n \r \t and \uXXXX, where a
// surrogate pair makes one code point.
base::Result<void> Lexer::jsonEscape(char e, int col, std::string& out) {
  static constexpr std::string_view kFrom = "\"\\/bfnrt";
  static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
  if (const size_t k = kFrom.find(e); k != std::string_view::npos) {
    out += kTo[k];
    return {};
  }
  if (e != 'u') {
    return base::ErrorAt(
        line_, col,
        "unknown escape sequence: backslash before " + describeByte(e));
  }
  auto hex4 = [this]() -> int32_t {
    int32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const int d =
          pos_ + i < text_.size() ? base::HexDigitValue(text_[pos_ + i]) : -1;
      if (d < 0) {
        return -1;
      }
      v = v * 16 + d;
    }
    return v;
  };
  int32_t cp = hex4();
  if (cp < 0) {
    return base::ErrorAt(line_, col, "escape \\u needs 4 hex digits");
  }
  pos_ += 4;
  if (cp >= 0xD800 && cp <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
    pos_ += 2;
    const int32_t low = hex4();
    if (low >= 0xDC00 && low <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      pos_ += 4;
    } else {
      pos_ -= 2;
    }
  }
  if (cp >= 0xD800 && cp <= 0xDFFF) {
    return base::ErrorAt(line_, col,
                         "escape is not a valid Unicode code point");
  }
  base::AppendUtf8(out, static_cast<uint32_t>(cp));
  return {};
}

// A JSON object, the current token being '{'. Each member is assigned as
// `key = value` would be.
base::Result<Table> Parser::parseJsonObject(int depth) {
  if (depth > kMaxDepth) {
    return tooDeep();
  }
  const Token open = tok_;
  TAVRIN_TRY(advance());
  Table table;
  if (tok_.kind == Tok::kRBrace) {
    TAVRIN_TRY(advance());
    return table;
  }
  while (true) {
    if (tok_.kind == Tok::kEof) {
      return unclosed(open);
    }
    if (tok_.kind != Tok::kString) {
      return unexpected("a key in double quotes");
    }
    const std::string key = tok_.text;
    TAVRIN_TRY(advance());
    if (tok_.kind != Tok::kColon) {
      return unexpected("':' after key '" + key + "'");
    }
    TAVRIN_TRY(advance());
    TAVRIN_TRY_ASSIGN(Value value, parseJsonValue(depth + 1));
    assign(table, key, std::move(value));
    const Tok next = tok_.kind;
    if (next == Tok::kEof) {
      return unclosed(open);
    }
    if (next != Tok::kComma && next != Tok::kRBrace) {
      return unexpected("',' or '}' in the object opened at line " +
                        std::to_string(open.line));
    }
    TAVRIN_TRY(advance());
    if (next == Tok::kRBrace) {
      return table;
    }
  }
}

base::Result<Value> Parser::parseJsonValue(int depth) {
  if (depth > kMaxDepth) {
    return tooDeep();
  }
  switch (tok_.kind) {
    case Tok::kString:
    case Tok::kBool:
    case Tok::kNumber:
      return scalar();
    case Tok::kLBrace: {
      TAVRIN_TRY_ASSIGN(Table t, parseJsonObject(depth));
      return Value::MakeTable(std::move(t));
    }
    case Tok::kLBracket:
      return parseJsonArray(depth);
    default:
      if (tok_.kind == Tok::kIdent && tok_.text == "null") {
        TAVRIN_TRY(advance());
        return Value();
      }
      return unexpected(
          "a value (string, number, true, false, null, array or object)");
  }
}

base::Result<Value> Parser::parseJsonArray(int depth) {
  const Token open = tok_;
  TAVRIN_TRY(advance());
  List items;
  if (tok_.kind == Tok::kRBracket) {
    TAVRIN_TRY(advance());
    return Value::MakeList();
  }
  while (true) {
    if (tok_.kind == Tok::kEof) {
      return unclosed(open);
    }
    TAVRIN_TRY_ASSIGN(Value item, parseJsonValue(depth + 1));
    items.push_back(std::move(item));
    const Tok next = tok_.kind;
    if (next == Tok::kEof) {
      return unclosed(open);
    }
    if (next != Tok::kComma && next != Tok::kRBracket) {
      return unexpected("',' or ']' in the list opened at line " +
                        std::to_string(open.line));
    }
    TAVRIN_TRY(advance());
    if (next == Tok::kRBracket) {
      return Value::MakeList(std::move(items));
    }
  }
}

}  // namespace reader::hcl
