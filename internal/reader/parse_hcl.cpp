// HCL, version 1 syntax.
//
// - `key = value` assigns; `key { ... }` and `key "label" ... { ... }` are
//   blocks. A block, and an object value assigned to a key, becomes a list of
//   tables: a second block or object of the same key appends to that list.
//   Labels nest as keys, each level again a list of one table, so
//   `a "b" { x = 1 }` is a = [{b = [{x = 1}]}].
// - A key assigned a value that is not an object twice keeps the last value.
// - Identifiers begin with a letter or '_' and go on with letters, digits,
//   '_', '.' and '-'; `i18n.src` is one key, not a path. Beyond ASCII,
//   letters and digits are those of Unicode: any other character there (a
//   no-break space, say) is an error, as a stray ASCII character is.
// - Strings take escapes (\n \t \r \" \\ \uXXXX ...); `${...}` is kept as
//   text as written, quotes and backslashes inside it included. Heredocs
//   `<<EOF` and `<<-EOF` keep the final line break; `<<-` strips the
//   indentation common to their lines (the same blanks at the start of each).
//   The closing line holds the identifier alone, indented or not; blanks
//   after it are an error.
// - Integers are decimal, hexadecimal (0x) or octal (leading 0); floats may
//   have a fraction and an exponent. A float too small for a double is zero;
//   a number too large for its type is an error.
// - Comments: `#` and `//` to the end of the line, `/* ... */`.
// - A file whose first token is '{' is JSON text: see parse_hcl_json.cpp.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/text.hpp"
#include "reader/hcl_syntax.hpp"
#include "reader/parsers.hpp"
#include "reader/unicode_letters.hpp"

namespace reader {
namespace hcl {
namespace {

bool isAsciiIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isAsciiIdentChar(char c) {
  return isAsciiIdentStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool isAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

std::string describe(const Token& t) {
  switch (t.kind) {
    case Tok::kEof:
      return "the end of the file";
    case Tok::kIdent:
      return "identifier '" + t.text + "'";
    case Tok::kString:
    case Tok::kHeredoc:
      return "a string";
    case Tok::kNumber:
      return "number " + t.text;
    case Tok::kBool:
      return t.text;
    case Tok::kLBrace:
      return "'{'";
    case Tok::kRBrace:
      return "'}'";
    case Tok::kLBracket:
      return "'['";
    case Tok::kRBracket:
      return "']'";
    case Tok::kAssign:
      return "'='";
    case Tok::kComma:
      return "','";
    case Tok::kColon:
      return "':'";
  }
  return "a token";
}

// Whether a float spelling that from_chars finds out of range lies below the
// smallest double rather than above the largest. The power of ten of its first
// significant digit tells, the two bounds being over 600 powers apart.
bool belowDoubleRange(std::string_view s) {
  const size_t exp_at = s.find_first_of("eE");
  const std::string_view mantissa = s.substr(0, exp_at);
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return true;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  long long power = first < point ? static_cast<long long>(point - first) - 1
                                  : -static_cast<long long>(first - point);
  if (exp_at != std::string_view::npos) {
    std::string_view digits = s.substr(exp_at + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
      digits.remove_prefix(1);
    }
    long long exponent = 0;
    for (const char c : digits) {  // capped far beyond any double's range
      exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    }
    power += negative ? -exponent : exponent;
  }
  return power < 0;
}

// Parses a number token's spelling the way HCL reads it.
base::Result<Value> numberValue(std::string_view s) {
  const bool negative = !s.empty() && s.front() == '-';
  std::string_view digits = s;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    digits.remove_prefix(1);
  }
  const bool is_hex = digits.size() > 2 && digits[0] == '0' &&
                      (digits[1] == 'x' || digits[1] == 'X');
  const bool is_float =
      !is_hex && digits.find_first_of(".eE") != std::string_view::npos;
  if (is_float) {
    double d = 0;
    std::string_view f = s.front() == '+' ? s.substr(1) : s;
    auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), d);
    if (ec == std::errc() && end == f.data() + f.size()) {
      return Value::Float(d);
    }
    if (ec == std::errc::result_out_of_range) {
      // Too small for a double reads as zero, as JSON, TOML and YAML read it;
      // too large is refused.
      if (end == f.data() + f.size() && belowDoubleRange(f)) {
        return Value::Float(negative ? -0.0 : 0.0);
      }
      return base::Error::Msg("number " + std::string(s) + " is out of range");
    }
    return base::Error::Msg("malformed number " + std::string(s));
  }
  int base = 10;
  if (is_hex) {
    base = 16;
    digits.remove_prefix(2);
  } else if (digits.size() > 1 && digits[0] == '0') {
    base = 8;
    digits.remove_prefix(1);
  }
  uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                   magnitude, base);
  if (ec == std::errc::result_out_of_range) {
    return base::Error::Msg("number " + std::string(s) + " is out of range");
  }
  if (ec != std::errc() || end != digits.data() + digits.size() ||
      digits.empty()) {
    return base::Error::Msg("malformed number " + std::string(s));
  }
  constexpr uint64_t kMaxPositive = static_cast<uint64_t>(INT64_MAX);
  if (magnitude > kMaxPositive + (negative ? 1 : 0)) {
    return base::Error::Msg("number " + std::string(s) + " is out of range");
  }
  if (negative) {
    return Value::Int(magnitude == kMaxPositive + 1
                          ? INT64_MIN
                          : -static_cast<int64_t>(magnitude));
  }
  return Value::Int(static_cast<int64_t>(magnitude));
}

}  // namespace

Lexer::Lexer(std::string_view text) : text_(text) {
  pos_ = base::BomLength(text_);
}

base::Result<Token> Lexer::Next() {
  TAVRIN_TRY(skipSpaceAndComments());
  Token t;
  t.line = line_;
  t.column = column();
  if (pos_ >= text_.size()) {
    return t;
  }
  const char c = text_[pos_];
  switch (c) {
    case '{':
      return punct(t, Tok::kLBrace);
    case '}':
      return punct(t, Tok::kRBrace);
    case '[':
      return punct(t, Tok::kLBracket);
    case ']':
      return punct(t, Tok::kRBracket);
    case '=':
      return punct(t, Tok::kAssign);
    case ',':
      return punct(t, Tok::kComma);
    case ':':
      if (json_) {
        return punct(t, Tok::kColon);
      }
      break;
    case '"':
      return quoted(t);
    default:
      break;
  }
  if (c == '<' && text_.substr(pos_, 2) == "<<") {
    return heredoc(t);
  }
  if (isDigit(c) || ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
                     (isDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '.'))) {
    return number(t);
  }
  if (const size_t n = identLength(pos_); n > 0) {
    t.text = std::string(text_.substr(pos_, n));
    pos_ += n;
    t.kind = (t.text == "true" || t.text == "false") ? Tok::kBool : Tok::kIdent;
    return t;
  }
  if (!isAscii(c)) {
    const int32_t r = base::DecodeRune(text_.substr(pos_)).first;
    if (r >= 0) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "unexpected character U+%04X",
                    static_cast<unsigned>(r));
      return errorHere(buf);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X",
                  static_cast<unsigned char>(c));
    return errorHere(std::string("unexpected ") + buf);
  }
  return errorHere("unexpected " + describeByte(c));
}

// The length of the identifier at `at`, 0 when none begins there.
size_t Lexer::identLength(size_t at) const {
  size_t n = 0;
  while (at + n < text_.size()) {
    const char c = text_[at + n];
    if (isAscii(c)) {
      if (!(n == 0 ? isAsciiIdentStart(c) : isAsciiIdentChar(c))) {
        break;
      }
      ++n;
      continue;
    }
    const auto [r, width] = base::DecodeRune(text_.substr(at + n));
    const auto cp = static_cast<uint32_t>(r);
    if (r < 0 || !(unicode::IsLetter(cp) || (n > 0 && unicode::IsDigit(cp)))) {
      break;
    }
    n += width;
  }
  return n;
}

base::Error Lexer::errorHere(const std::string& what) const {
  return base::ErrorAt(line_, column(), what);
}

std::string Lexer::describeByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20 || u == 0x7f) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", u);
    return buf;
  }
  return std::string("'") + c + "'";
}

void Lexer::newline() {
  ++line_;
  line_start_ = pos_;
}

base::Result<Token> Lexer::punct(Token& t, Tok kind) {
  t.kind = kind;
  ++pos_;
  return t;
}

base::Result<void> Lexer::skipSpaceAndComments() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '\n') {
      ++pos_;
      newline();
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos_;
    } else if (json_ && (c == '#' || text_.substr(pos_, 2) == "//" ||
                         text_.substr(pos_, 2) == "/*")) {
      return errorHere("JSON text has no comments");
    } else if (c == '#' || text_.substr(pos_, 2) == "//") {
      while (pos_ < text_.size() && text_[pos_] != '\n') {
        ++pos_;
      }
    } else if (text_.substr(pos_, 2) == "/*") {
      const int line = line_;
      const int col = column();
      pos_ += 2;
      while (pos_ < text_.size() && text_.substr(pos_, 2) != "*/") {
        if (text_[pos_++] == '\n') {
          newline();
        }
      }
      if (pos_ >= text_.size()) {
        return base::ErrorAt(
            line, col, "comment opened with '/*' is never closed with '*/'");
      }
      pos_ += 2;
    } else {
      break;
    }
  }
  return {};
}

base::Result<Token> Lexer::number(Token& t) {
  const size_t start = pos_;
  if (text_[pos_] == '-' || text_[pos_] == '+') {
    ++pos_;
  }
  while (pos_ < text_.size() &&
         (isAsciiIdentChar(text_[pos_]) || !isAscii(text_[pos_]) ||
          ((text_[pos_] == '-' || text_[pos_] == '+') &&
           (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E')))) {
    ++pos_;
  }
  t.kind = Tok::kNumber;
  t.text = std::string(text_.substr(start, pos_ - start));
  if (json_ && !isJsonNumber(t.text)) {
    return base::ErrorAt(t.line, t.column, "malformed JSON number " + t.text);
  }
  return t;
}

// A double-quoted string on one line; `${...}` is copied as it stands.
base::Result<Token> Lexer::quoted(Token& t) {
  t.kind = Tok::kString;
  ++pos_;
  int interp_depth = 0;   // open braces of `${...}`
  bool in_inner = false;  // inside a quoted string within `${...}`
  while (true) {
    if (pos_ >= text_.size()) {
      return base::ErrorAt(t.line, t.column,
                           "string is never closed with '\"'");
    }
    const char c = text_[pos_];
    if (c == '\n') {
      if (interp_depth == 0) {
        return base::ErrorAt(t.line, t.column,
                             "string is never closed with '\"' on its line");
      }
      t.text += c;
      ++pos_;
      newline();
      continue;
    }
    if (interp_depth > 0) {
      // Inside `${...}`: copied raw, tracking nested braces and strings.
      t.text += c;
      ++pos_;
      if (c == '\\' && pos_ < text_.size() && text_[pos_] != '\n') {
        // An escaped character is copied with its backslash and never
        // opens or closes a string: `${f(\"b\")}` keeps `\"` as written.
        t.text += text_[pos_++];
      } else if (in_inner) {
        if (c == '"') {
          in_inner = false;
        }
      } else if (c == '"') {
        in_inner = true;
      } else if (c == '{') {
        if (++interp_depth > kMaxDepth) {
          return errorHere("'${...}' nested deeper than " +
                           std::to_string(kMaxDepth) + " levels");
        }
      } else if (c == '}') {
        --interp_depth;
      }
      continue;
    }
    if (c == '"') {
      ++pos_;
      return t;
    }
    if (c == '$' && !json_ && text_.substr(pos_, 2) == "${") {
      t.text += "${";
      pos_ += 2;
      interp_depth = 1;
      continue;
    }
    if (c != '\\') {
      t.text += c;
      ++pos_;
      continue;
    }
    TAVRIN_TRY(escape(t.text));
  }
}

base::Result<void> Lexer::escape(std::string& out) {
  const int col = column();
  ++pos_;
  if (pos_ >= text_.size()) {
    return base::ErrorAt(line_, col, "string ends inside an escape sequence");
  }
  const char e = text_[pos_++];
  if (json_) {
    return jsonEscape(e, col, out);
  }
  switch (e) {
    case 'n':
      out += '\n';
      return {};
    case 't':
      out += '\t';
      return {};
    case 'r':
      out += '\r';
      return {};
    case 'a':
      out += '\a';
      return {};
    case 'b':
      out += '\b';
      return {};
    case 'f':
      out += '\f';
      return {};
    case 'v':
      out += '\v';
      return {};
    case '\\':
    case '"':
      out += e;
      return {};
    case 'x':
    case 'u':
    case 'U': {
      const int digits = e == 'x' ? 2 : e == 'u' ? 4 : 8;
      uint32_t cp = 0;
      for (int i = 0; i < digits; ++i) {
        const int d =
            pos_ < text_.size() ? base::HexDigitValue(text_[pos_]) : -1;
        if (d < 0) {
          return base::ErrorAt(line_, col,
                               std::string("escape \\") + e + " needs " +
                                   std::to_string(digits) + " hex digits");
        }
        cp = cp * 16 + static_cast<uint32_t>(d);
        ++pos_;
      }
      if (e == 'x') {
        out += static_cast<char>(cp);
      } else if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return base::ErrorAt(line_, col,
                             "escape is not a valid Unicode code point");
      } else {
        base::AppendUtf8(out, cp);
      }
      return {};
    }
    default:
      break;
  }
  if (e >= '0' && e <= '7') {
    uint32_t v = static_cast<uint32_t>(e - '0');
    for (int i = 0; i < 2; ++i) {
      if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '7') {
        return base::ErrorAt(line_, col, "octal escape needs 3 digits");
      }
      v = v * 8 + static_cast<uint32_t>(text_[pos_++] - '0');
    }
    if (v > 255) {
      return base::ErrorAt(line_, col, "octal escape is greater than 255");
    }
    out += static_cast<char>(v);
    return {};
  }
  return base::ErrorAt(
      line_, col,
      "unknown escape sequence: backslash before " + describeByte(e));
}

base::Result<Token> Lexer::heredoc(Token& t) {
  t.kind = Tok::kHeredoc;
  pos_ += 2;
  const bool indented = pos_ < text_.size() && text_[pos_] == '-';
  if (indented) {
    ++pos_;
  }
  const std::string_view anchor = text_.substr(pos_, identLength(pos_));
  pos_ += anchor.size();
  if (anchor.empty()) {
    return base::ErrorAt(t.line, t.column,
                         "heredoc needs an identifier after '<<'");
  }
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
  }
  if (pos_ >= text_.size() || text_[pos_] != '\n') {
    return base::ErrorAt(t.line, t.column, "heredoc anchor must end its line");
  }
  ++pos_;
  newline();
  std::vector<std::string_view> lines;
  while (true) {
    if (pos_ >= text_.size()) {
      return base::ErrorAt(
          t.line, t.column,
          "heredoc is never closed with a line '" + std::string(anchor) + "'");
    }
    size_t end = text_.find('\n', pos_);
    const bool last = end == std::string_view::npos;
    if (last) {
      end = text_.size();
    }
    std::string_view line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    pos_ = last ? end : end + 1;
    std::string_view trimmed = line;
    while (!trimmed.empty() &&
           (trimmed.front() == ' ' || trimmed.front() == '\t')) {
      trimmed.remove_prefix(1);
    }
    const size_t indent = line.size() - trimmed.size();
    while (!trimmed.empty() &&
           (trimmed.back() == ' ' || trimmed.back() == '\t')) {
      trimmed.remove_suffix(1);
    }
    if (trimmed == anchor && indent + trimmed.size() < line.size()) {
      // Other readers take such a line for text and read on: refused, so
      // that the rest of the file does not silently become the string.
      return base::ErrorAt(
          line_, static_cast<int>(indent + anchor.size()) + 1,
          "blanks after the heredoc's closing '" + std::string(anchor) + "'");
    }
    if (trimmed == anchor) {
      if (!last) {
        // The closing anchor's line break ends the token; count it.
        ++line_;
        line_start_ = pos_;
      }
      break;
    }
    if (!last) {
      ++line_;
      line_start_ = pos_;
    }
    lines.push_back(line);
  }
  // `<<-` strips the white space that begins every line, the same
  // characters on each: a tab and four spaces share none.
  size_t strip = 0;
  if (indented) {
    std::optional<std::string_view> common;
    for (std::string_view l : lines) {
      size_t n = 0;
      while (n < l.size() && (l[n] == ' ' || l[n] == '\t')) {
        ++n;
      }
      if (n == l.size()) {
        continue;  // lines of white space only do not count
      }
      if (!common) {
        common = l.substr(0, n);
        continue;
      }
      size_t k = 0;
      while (k < common->size() && k < n && (*common)[k] == l[k]) {
        ++k;
      }
      common = common->substr(0, k);
    }
    strip = common ? common->size() : 0;
  }
  for (std::string_view l : lines) {
    t.text += l.substr(std::min(strip, l.size()));
    t.text += '\n';
  }
  return t;
}

base::Result<Table> Parser::Parse() {
  TAVRIN_TRY(advance());
  if (tok_.kind == Tok::kLBrace) {
    lexer_.SetJson();
    TAVRIN_TRY_ASSIGN(Table root, parseJsonObject(0));
    if (tok_.kind != Tok::kEof) {
      return unexpected("the end of the file");
    }
    return root;
  }
  Table root;
  TAVRIN_TRY(parseBody(root, Tok::kEof, 0));
  return root;
}

base::Result<void> Parser::advance() {
  TAVRIN_TRY_ASSIGN(tok_, lexer_.Next());
  return {};
}

base::Error Parser::unexpected(const std::string& expected) const {
  return base::ErrorAt(tok_.line, tok_.column,
                       "expected " + expected + ", found " + describe(tok_));
}

base::Error Parser::tooDeep() const {
  return base::ErrorAt(
      tok_.line, tok_.column,
      "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

// The error for `open`, a '{' or '[', that the file ends inside.
base::Error Parser::unclosed(const Token& open) {
  return base::ErrorAt(open.line, open.column,
                       open.kind == Tok::kLBrace
                           ? "'{' is never closed with '}'"
                           : "'[' is never closed with ']'");
}

// An object value or block body joins the key's list of tables; any other
// value replaces what the key held.
void Parser::assign(Table& table, const std::string& key, Value value) {
  Value& slot = table[key];
  if (!value.is_table()) {
    slot = std::move(value);
    return;
  }
  if (!slot.is_list() || slot.as_list().empty() ||
      !slot.as_list().front().is_table()) {
    slot = Value::MakeList();
  }
  slot.as_list().push_back(std::move(value));
}

// A string, bool or number, which both syntaxes read alike.
base::Result<Value> Parser::scalar() {
  Value v;
  if (tok_.kind == Tok::kNumber) {
    auto n = numberValue(tok_.text);
    if (!n) {
      return base::ErrorAt(tok_.line, tok_.column, n.error().message);
    }
    v = std::move(*n);
  } else if (tok_.kind == Tok::kBool) {
    v = Value::Bool(tok_.text == "true");
  } else {
    v = Value::String(tok_.text);
  }
  TAVRIN_TRY(advance());
  return v;
}

bool Parser::isKey(const Token& t) {
  return t.kind == Tok::kIdent || t.kind == Tok::kString ||
         t.kind == Tok::kBool;
}

// Items up to `end` ('}' or the end of the file), each `key = value` or a
// block, optionally followed by a comma.
base::Result<void> Parser::parseBody(Table& table, Tok end, int depth) {
  while (tok_.kind != end) {
    if (!isKey(tok_)) {
      return unexpected(end == Tok::kEof ? "a key" : "a key or '}'");
    }
    TAVRIN_TRY(parseItem(table, depth));
    if (tok_.kind == Tok::kComma) {
      TAVRIN_TRY(advance());
    }
  }
  return {};
}

base::Result<void> Parser::parseItem(Table& table, int depth) {
  std::vector<std::string> keys{tok_.text};
  TAVRIN_TRY(advance());
  if (tok_.kind == Tok::kAssign) {
    TAVRIN_TRY(advance());
    TAVRIN_TRY_ASSIGN(Value value, parseValue(depth + 1));
    assign(table, keys.front(), std::move(value));
    return {};
  }
  while (tok_.kind == Tok::kIdent || tok_.kind == Tok::kString) {
    // Each label is one more level of nesting in the tree.
    if (depth + static_cast<int>(keys.size()) >= kMaxDepth) {
      return tooDeep();
    }
    keys.push_back(tok_.text);
    TAVRIN_TRY(advance());
  }
  if (tok_.kind != Tok::kLBrace) {
    return unexpected(keys.size() == 1
                          ? "'=' or '{' after key '" + keys.front() + "'"
                          : "'{' after the labels of '" + keys.front() + "'");
  }
  TAVRIN_TRY_ASSIGN(Table body,
                    parseObject(depth + static_cast<int>(keys.size())));
  // Labels nest from the inside out: the innermost table holds the body.
  Value block = Value::MakeTable(std::move(body));
  for (size_t i = keys.size(); i-- > 1;) {
    Table wrap;
    wrap[keys[i]] = Value::MakeList({std::move(block)});
    block = Value::MakeTable(std::move(wrap));
  }
  assign(table, keys.front(), std::move(block));
  return {};
}

// `{ items }`, the current token being '{'.
base::Result<Table> Parser::parseObject(int depth) {
  if (depth > kMaxDepth) {
    return tooDeep();
  }
  const Token open = tok_;
  TAVRIN_TRY(advance());
  Table table;
  if (auto r = parseBody(table, Tok::kRBrace, depth); !r) {
    if (tok_.kind == Tok::kEof) {
      return unclosed(open);
    }
    return r.error();
  }
  TAVRIN_TRY(advance());
  return table;
}

base::Result<Value> Parser::parseValue(int depth) {
  if (depth > kMaxDepth) {
    return tooDeep();
  }
  switch (tok_.kind) {
    case Tok::kString:
    case Tok::kHeredoc:
    case Tok::kBool:
    case Tok::kNumber:
      return scalar();
    case Tok::kLBrace: {
      TAVRIN_TRY_ASSIGN(Table t, parseObject(depth));
      return Value::MakeTable(std::move(t));
    }
    case Tok::kLBracket:
      return parseList(depth);
    default:
      return unexpected("a value (string, number, bool, list or object)");
  }
}

// `[ values ]` with an optional trailing comma; objects inside stay tables.
base::Result<Value> Parser::parseList(int depth) {
  const Token open = tok_;
  TAVRIN_TRY(advance());
  List items;
  while (tok_.kind != Tok::kRBracket) {
    if (tok_.kind == Tok::kEof) {
      return unclosed(open);
    }
    TAVRIN_TRY_ASSIGN(Value item, parseValue(depth + 1));
    items.push_back(std::move(item));
    if (tok_.kind == Tok::kComma) {
      TAVRIN_TRY(advance());
    } else if (tok_.kind != Tok::kRBracket) {
      return unexpected("',' or ']' in the list opened at line " +
                        std::to_string(open.line));
    }
  }
  TAVRIN_TRY(advance());
  return Value::MakeList(std::move(items));
}

}  // namespace hcl

base::Result<Table> ParseHcl(std::string_view text) {
  return hcl::Parser(text).Parse();
}

}  // namespace reader
