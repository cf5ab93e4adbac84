#include "json/json.hpp"

#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace json {
namespace {

using detail::Node;
using detail::Settings;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when the byte there
// does not begin one (stray continuation bytes, overlong forms, surrogates,
// code points above U+10FFFF and sequences cut short all count as ill-formed).
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto at = [&](std::size_t k) -> unsigned {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u;
  };
  const auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
    const unsigned c = at(k);
    return c >= lo && c <= hi;
  };
  const unsigned c = at(0);
  if (c >= 0xC2 && c <= 0xDF) {
    return cont(1) ? 2 : 0;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    const unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = c == 0xED ? 0x9F : 0xBF;
    return cont(1, lo, hi) && cont(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    const unsigned lo = c == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
    return cont(1, lo, hi) && cont(2) && cont(3) ? 4 : 0;
  }
  return 0;
}

void appendUtf8(std::string& out, std::uint32_t r) {
  if (r < 0x80) {
    out += static_cast<char>(r);
  } else if (r < 0x800) {
    out += static_cast<char>(0xC0 | (r >> 6));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {
    out += static_cast<char>(0xE0 | (r >> 12));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (r >> 18));
    out += static_cast<char>(0x80 | ((r >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (r & 0x3F));
  }
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The escape of an ASCII byte shared by both tables: \" \\ \n \r \t, other
// control bytes as \u00XX.
void appendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"':
    case '\\':
      out += '\\';
      out += static_cast<char>(c);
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
    default:
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
  }
}

// The text-value table: besides the shared escapes, & < > when `html`,
// U+2028 and U+2029 (line ends to script engines), and \ufffd for each byte
// that does not begin well-formed UTF-8, so the output is always valid UTF-8.
void appendText(std::string& out, std::string_view s, bool html) {
  out += '"';
  std::size_t start = 0;  // first byte not yet copied
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      const bool plain = c >= 0x20 && c != '"' && c != '\\' &&
                         !(html && (c == '&' || c == '<' || c == '>'));
      if (!plain) {
        out.append(s, start, i - start);
        appendEscape(out, c);
        start = i + 1;
      }
      ++i;
      continue;
    }
    const std::size_t n = utf8Length(s, i);
    if (n == 0) {
      out.append(s, start, i - start);
      out += "\\ufffd";
      start = ++i;
      continue;
    }
    if (n == 3 && c == 0xE2 && s[i + 1] == '\x80' &&
        (s[i + 2] == '\xA8' || s[i + 2] == '\xA9')) {
      out.append(s, start, i - start);
      out += s[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      start = i + 3;
    }
    i += n;
  }
  out.append(s, start, s.size() - start);
  out += '"';
}

// The plain table, for field names: only " \ and control bytes are escaped.
void appendPlain(std::string& out, std::string_view s) {
  out += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == '"' || c == '\\') {
      appendEscape(out, c);
    } else {
      out += ch;
    }
  }
  out += '"';
}

// How a byte is shown in a syntax error.
std::string quoteChar(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c == '\'') {
    return "'\\''";
  }
  if (c >= 0x20 && c < 0x7F) {
    return std::string("'") + ch + "'";
  }
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string("'\\x") + kHex[c >> 4] + kHex[c & 0xF] + "'";
}

using detail::Position;

// A strict recursive-descent parser of one JSON value (RFC 8259), nesting
// limited to kMaxDepth. Decoded strings have bad UTF-8 and lone surrogate
// escapes replaced by U+FFFD. When `final` is false the input may continue:
// running out of it sets `incomplete` instead of being an error, and a number
// that reaches the end is not taken as finished.
class Parser {
 public:
  Parser(std::string_view in, bool final) : in_(in), final_(final) {}

  bool Parse(Node& out, int depth) {
    SkipSpace();
    if (pos_ == in_.size()) {
      return eof();
    }
    const std::size_t begin = pos_;
    const char c = in_[pos_];
    bool ok = false;
    if (c == '{') {
      ok = object(out, depth);
    } else if (c == '[') {
      ok = array(out, depth);
    } else if (c == '"') {
      out.kind = Node::Kind::kString;
      ok = string(out.text);
    } else if (c == 't' || c == 'f') {
      out.kind = Node::Kind::kBool;
      out.boolean = c == 't';
      ok = literal(out.boolean ? "true" : "false");
    } else if (c == 'n') {
      ok = literal("null");
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      out.kind = Node::Kind::kNumber;
      ok = number(out.text);
    } else {
      return fail("invalid character " + quoteChar(c) +
                  " looking for beginning of value");
    }
    out.raw = in_.substr(begin, pos_ - begin);
    return ok;
  }

  void SkipSpace() {
    while (pos_ < in_.size() && isSpace(in_[pos_])) {
      ++pos_;
    }
  }

  // After Parse: true when nothing but white space follows the value.
  bool OnlySpaceLeft() {
    SkipSpace();
    if (pos_ == in_.size()) {
      return true;
    }
    return fail("invalid character " + quoteChar(in_[pos_]) +
                " after top-level value");
  }

  std::size_t pos() const { return pos_; }
  bool incomplete() const { return incomplete_; }
  const std::string& message() const { return message_; }

  // The error for what stopped Parse, placed relative to `base`.
  Error SyntaxError(Position base) const {
    base.Advance(in_.substr(0, pos_));
    return Error(ErrorKind::kSyntax,
                 "json: line " + std::to_string(base.line) + ", column " +
                     std::to_string(base.column) + ": " + message_,
                 base.offset);
  }

 private:
  bool fail(std::string message) {
    message_ = std::move(message);
    return false;
  }
  bool eof() {
    incomplete_ = !final_;
    return fail("unexpected end of JSON input");
  }
  bool atEnd() const { return pos_ == in_.size(); }
  bool isDigit() const {
    return !atEnd() && in_[pos_] >= '0' && in_[pos_] <= '9';
  }

  bool object(Node& out, int depth) {
    if (depth >= detail::kMaxDepth) {
      return fail("exceeded max depth");
    }
    out.kind = Node::Kind::kObject;
    ++pos_;
    SkipSpace();
    if (atEnd()) {
      return eof();
    }
    if (in_[pos_] == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      SkipSpace();
      if (atEnd()) {
        return eof();
      }
      if (in_[pos_] != '"') {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " looking for beginning of object key string");
      }
      std::string& key = out.keys.emplace_back();
      if (!string(key)) {
        return false;
      }
      SkipSpace();
      if (atEnd()) {
        return eof();
      }
      if (in_[pos_] != ':') {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " after object key");
      }
      ++pos_;
      if (!Parse(out.items.emplace_back(), depth + 1)) {
        return false;
      }
      SkipSpace();
      if (atEnd()) {
        return eof();
      }
      if (in_[pos_] == '}') {
        ++pos_;
        return true;
      }
      if (in_[pos_] != ',') {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " after object key:value pair");
      }
      ++pos_;
    }
  }

  bool array(Node& out, int depth) {
    if (depth >= detail::kMaxDepth) {
      return fail("exceeded max depth");
    }
    out.kind = Node::Kind::kArray;
    ++pos_;
    SkipSpace();
    if (atEnd()) {
      return eof();
    }
    if (in_[pos_] == ']') {
      ++pos_;
      return true;
    }
    while (true) {
      if (!Parse(out.items.emplace_back(), depth + 1)) {
        return false;
      }
      SkipSpace();
      if (atEnd()) {
        return eof();
      }
      if (in_[pos_] == ']') {
        ++pos_;
        return true;
      }
      if (in_[pos_] != ',') {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " after array element");
      }
      ++pos_;
    }
  }

  // Four hexadecimal digits after "\u".
  bool hex4(std::uint32_t& r) {
    r = 0;
    for (int k = 0; k < 4; ++k) {
      if (atEnd()) {
        return eof();
      }
      const char c = in_[pos_];
      int v = -1;
      if (c >= '0' && c <= '9') {
        v = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
      }
      if (v < 0) {
        return fail("invalid character " + quoteChar(c) +
                    " in \\u hexadecimal character escape");
      }
      r = r * 16 + static_cast<std::uint32_t>(v);
      ++pos_;
    }
    return true;
  }

  bool string(std::string& out) {
    ++pos_;  // the opening quote
    while (true) {
      if (atEnd()) {
        return eof();
      }
      const auto c = static_cast<unsigned char>(in_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " in string literal");
      }
      if (c >= 0x80) {
        const std::size_t n = utf8Length(in_, pos_);
        if (n == 0) {
          out += kReplacement;
          ++pos_;
        } else {
          out.append(in_, pos_, n);
          pos_ += n;
        }
        continue;
      }
      if (c != '\\') {
        out += static_cast<char>(c);
        ++pos_;
        continue;
      }
      ++pos_;
      if (atEnd()) {
        return eof();
      }
      const char e = in_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t r = 0;
          if (!hex4(r)) {
            return false;
          }
          if (r >= 0xD800 && r < 0xDC00 && in_.substr(pos_, 2) == "\\u") {
            // A high surrogate pairs only with a low one right after it.
            const std::size_t save = pos_;
            pos_ += 2;
            std::uint32_t low = 0;
            if (!hex4(low)) {
              return false;
            }
            if (low >= 0xDC00 && low < 0xE000) {
              appendUtf8(out, 0x10000 + ((r - 0xD800) << 10) + (low - 0xDC00));
              break;
            }
            pos_ = save;
          }
          if (r >= 0xD800 && r < 0xE000) {
            out += kReplacement;
          } else {
            appendUtf8(out, r);
          }
          break;
        }
        default:
          --pos_;
          return fail("invalid character " + quoteChar(e) +
                      " in string escape code");
      }
    }
  }

  bool number(std::string& out) {
    const std::size_t begin = pos_;
    if (in_[pos_] == '-') {
      ++pos_;
    }
    if (atEnd()) {
      return eof();
    }
    if (in_[pos_] == '0') {
      ++pos_;
    } else if (isDigit()) {
      while (isDigit()) {
        ++pos_;
      }
    } else {
      return fail("invalid character " + quoteChar(in_[pos_]) +
                  " in numeric literal");
    }
    if (!atEnd() && in_[pos_] == '.') {
      ++pos_;
      if (atEnd()) {
        return eof();
      }
      if (!isDigit()) {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " after decimal point in numeric literal");
      }
      while (isDigit()) {
        ++pos_;
      }
    }
    if (!atEnd() && (in_[pos_] == 'e' || in_[pos_] == 'E')) {
      ++pos_;
      if (!atEnd() && (in_[pos_] == '+' || in_[pos_] == '-')) {
        ++pos_;
      }
      if (atEnd()) {
        return eof();
      }
      if (!isDigit()) {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " in exponent of numeric literal");
      }
      while (isDigit()) {
        ++pos_;
      }
    }
    if (atEnd() && !final_) {
      return eof();  // more digits may follow
    }
    out.assign(in_, begin, pos_ - begin);
    return true;
  }

  bool literal(std::string_view word) {
    for (const char want : word) {
      if (atEnd()) {
        return eof();
      }
      if (in_[pos_] != want) {
        return fail("invalid character " + quoteChar(in_[pos_]) +
                    " in literal " + std::string(word) + " (expecting " +
                    quoteChar(want) + ")");
      }
      ++pos_;
    }
    return true;
  }

  std::string_view in_;
  bool final_;
  std::size_t pos_ = 0;
  bool incomplete_ = false;
  std::string message_;
};

Result<std::string> marshal(const Settings& settings, const ValueRef& value) {
  detail::Writer w(settings);
  w.Encode(value);
  return std::move(w).Finish();
}

Result<void> unmarshal(const Settings& settings, std::string_view data,
                       TargetRef target) {
  Node root;
  Parser p(data, /*final=*/true);
  if (!p.Parse(root, 0) || !p.OnlySpaceLeft()) {
    return p.SyntaxError({});
  }
  return target.Decode(root, settings);
}

Result<std::string> marshalIndent(Settings settings, const ValueRef& value,
                                  std::string_view prefix,
                                  std::string_view indent) {
  if (!prefix.empty()) {
    throw std::logic_error("prefix is not supported");
  }
  if (indent.find_first_not_of(' ') != std::string_view::npos) {
    throw std::logic_error("indent can only be space");
  }
  settings.indent_step = indent.size();
  return marshal(settings, value);
}

}  // namespace

// --- Value ---

const Value* Value::Find(std::string_view key) const {
  const Object* members = std::get_if<Object>(&data_);
  if (members == nullptr) {
    return nullptr;
  }
  for (const auto& [name, value] : *members) {
    if (name == key) {
      return &value;
    }
  }
  return nullptr;
}

// --- Writer ---

namespace detail {

void Position::Advance(std::string_view text) {
  for (const char c : text) {
    ++offset;
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

void ValueEnd::Scan(std::string_view buffer) {
  const auto finish = [this](std::size_t at) {
    found = true;
    end = at;
  };
  for (; next < buffer.size() && !found; ++next) {
    const char c = buffer[next];
    if (in_string) {
      if (escape) {
        escape = false;
      } else if (c == '\\') {
        escape = true;
      } else if (c == '"') {
        in_string = false;
        if (depth == 0) {
          finish(next + 1);
        }
      }
    } else if (scalar) {
      if (isSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' ||
          c == ',' || c == ':' || c == '"') {
        finish(next);
        return;  // the delimiter belongs to what follows
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (--depth <= 0) {
        finish(next + 1);
      }
    } else if (!started) {
      scalar = true;
    }
    started = true;
  }
}

void Writer::Int(long long n) {
  char buf[32];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::Uint(unsigned long long n) {
  char buf[32];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::Float(double n, int bits) {
  if (!std::isfinite(n)) {
    Fail(ErrorKind::kUnsupported,
         std::string("json: unsupported value: ") + (std::isnan(n) ? "NaN"
                                                     : n > 0       ? "+Inf"
                                                                   : "-Inf"));
    Null();
    return;
  }
  // Plain decimals for everyday magnitudes, exponent form for the others;
  // both the shortest text that reads back as the same value.
  const double a = std::fabs(n);
  const bool exponent =
      a != 0 && (bits == 32 ? (static_cast<float>(a) < 1e-6f ||
                               static_cast<float>(a) >= 1e21f)
                            : (a < 1e-6 || a >= 1e21));
  const auto format =
      exponent ? std::chars_format::scientific : std::chars_format::fixed;
  char buf[400];
  const char* end =
      bits == 32
          ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(n), format)
                .ptr
          : std::to_chars(buf, buf + sizeof buf, n, format).ptr;
  std::string_view text(buf, static_cast<std::size_t>(end - buf));
  // "1e-07" reads better as "1e-7".
  if (const std::size_t e = text.find('e');
      exponent && e != std::string_view::npos && text.size() - e == 4 &&
      text[e + 2] == '0') {
    out_.append(text.substr(0, e + 2));
    out_ += text[e + 3];
    return;
  }
  out_.append(text);
}

void Writer::String(std::string_view text) {
  appendText(out_, text, settings_.escape_html);
}

void Writer::Raw(std::string_view json) {
  if (settings_.validate_raw_json) {
    Node ignored;
    Parser p(json, /*final=*/true);
    if (!p.Parse(ignored, 0) || !p.OnlySpaceLeft()) {
      Null();
      return;
    }
  } else if (json.empty()) {
    Null();
    return;
  }
  out_.append(json);
}

void Writer::Generic(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::kNull:
      Null();
      return;
    case Value::Kind::kBool:
      Bool(value.AsBool());
      return;
    case Value::Kind::kNumber:
      Float(value.AsNumber(), 64);
      return;
    case Value::Kind::kString:
      String(value.AsString());
      return;
    case Value::Kind::kArray:
      if (!BeginArray()) {
        return;
      }
      for (const Value& element : value.AsArray()) {
        Element();
        Generic(element);
      }
      EndArray();
      return;
    case Value::Kind::kObject: {
      std::vector<const Value::Member*> members;
      for (const Value::Member& m : value.AsObject()) {
        members.push_back(&m);
      }
      if (settings_.sort_map_keys) {
        std::stable_sort(
            members.begin(), members.end(),
            [](const auto* a, const auto* b) { return a->first < b->first; });
      }
      if (!BeginObject()) {
        return;
      }
      for (const Value::Member* m : members) {
        MapKey(m->first);
        Generic(m->second);
      }
      EndObject();
      return;
    }
  }
}

bool Writer::BeginObject() {
  return open('{');
}
bool Writer::BeginArray() {
  return open('[');
}
void Writer::EndObject() {
  close('}');
}
void Writer::EndArray() {
  close(']');
}
void Writer::Element() {
  member();
}

void Writer::Key(std::string_view name) {
  member();
  appendPlain(out_, name);
  out_ += settings_.indent_step > 0 ? ": " : ":";
}

void Writer::MapKey(std::string_view name) {
  member();
  appendText(out_, name, settings_.escape_html);
  out_ += settings_.indent_step > 0 ? ": " : ":";
}

bool Writer::open(char bracket) {
  if (error_) {
    return false;
  }
  // Deep nesting here is almost always a pointer cycle.
  if (empty_.size() >= static_cast<std::size_t>(kMaxDepth)) {
    Fail(ErrorKind::kUnsupported,
         "json: unsupported value: nesting deeper than " +
             std::to_string(kMaxDepth) + " levels");
    return false;
  }
  out_ += bracket;
  depth_ += settings_.indent_step;
  empty_.push_back(true);
  return true;
}

void Writer::member() {
  if (!empty_.back()) {
    out_ += ',';
  }
  empty_.back() = false;
  lineBreak();
}

void Writer::close(char bracket) {
  depth_ -= settings_.indent_step;
  if (!empty_.back()) {
    lineBreak();
  }
  empty_.pop_back();
  out_ += bracket;
}

void Writer::lineBreak() {
  if (settings_.indent_step > 0) {
    out_ += '\n';
    out_.append(depth_, ' ');
  }
}

void Writer::Fail(ErrorKind kind, std::string text) {
  if (!error_) {
    error_.emplace(kind, std::move(text));
  }
}

Result<std::string> Writer::Finish() && {
  if (error_) {
    return *error_;
  }
  return std::move(out_);
}

// --- Decoding ---

std::string_view KindName(Node::Kind kind) {
  switch (kind) {
    case Node::Kind::kNull:
      return "null";
    case Node::Kind::kBool:
      return "bool";
    case Node::Kind::kNumber:
      return "number";
    case Node::Kind::kString:
      return "string";
    case Node::Kind::kArray:
      return "array";
    case Node::Kind::kObject:
      return "object";
  }
  return "value";
}

void DecodeState::TypeError(std::string_view what, std::string_view type) {
  if (error) {
    return;
  }
  std::string where = "value";
  if (!path.empty()) {
    where = "field ";
    for (std::size_t i = 0; i < path.size(); ++i) {
      where += (i > 0 ? "." : "") + std::string(path[i]);
    }
  }
  error.emplace(ErrorKind::kType, "json: cannot unmarshal " +
                                      std::string(what) + " into " + where +
                                      " of type " + std::string(type));
}

bool FoldEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    };
    if (lower(a[i]) != lower(b[i])) {
      return false;
    }
  }
  return true;
}

bool BelowOne(std::string_view literal) {
  // The decimal exponent of the first significant digit: digits before the
  // point count up, leading zeros after it count down, then the exponent.
  long long magnitude = 0;
  bool seen_digit = false;
  bool after_point = false;
  std::size_t i = literal.empty() || literal[0] != '-' ? 0 : 1;
  for (; i < literal.size() && literal[i] != 'e' && literal[i] != 'E'; ++i) {
    const char c = literal[i];
    if (c == '.') {
      after_point = true;
    } else if (!seen_digit && c == '0') {
      magnitude -= after_point ? 1 : 0;
    } else if (!seen_digit) {
      seen_digit = true;
    } else if (!after_point) {
      ++magnitude;
    }
  }
  if (!seen_digit) {
    return true;  // zero
  }
  if (i < literal.size()) {
    long long exponent = 0;
    const char* end = literal.data() + literal.size();
    const char* start = literal.data() + i + 1;
    if (start < end && *start == '+') {
      ++start;
    }
    if (std::from_chars(start, end, exponent).ec ==
        std::errc::result_out_of_range) {
      return *start == '-';
    }
    magnitude += exponent;
  }
  return magnitude < 0;
}

void DecodeGeneric(const Node& node, Value& out, DecodeState& state) {
  switch (node.kind) {
    case Node::Kind::kNull:
      out = nullptr;
      return;
    case Node::Kind::kBool:
      out = node.boolean;
      return;
    case Node::Kind::kNumber: {
      double n = 0;
      const char* end = node.text.data() + node.text.size();
      const auto [ptr, ec] = std::from_chars(node.text.data(), end, n);
      if (ec == std::errc::result_out_of_range && ptr == end &&
          BelowOne(node.text)) {
        n = node.text[0] == '-' ? -0.0 : 0.0;
      } else if (ec != std::errc() || ptr != end) {
        state.TypeError("number " + node.text, "float64");
        return;
      }
      out = n;
      return;
    }
    case Node::Kind::kString:
      out = node.text;
      return;
    case Node::Kind::kArray: {
      Value::Array elements(node.items.size());
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        DecodeGeneric(node.items[i], elements[i], state);
      }
      out = std::move(elements);
      return;
    }
    case Node::Kind::kObject: {
      Value::Object members;
      members.reserve(node.items.size());
      for (std::size_t i = 0; i < node.items.size(); ++i) {
        DecodeGeneric(node.items[i],
                      members.emplace_back(node.keys[i], Value()).second,
                      state);
      }
      // One member per key, the last one in the input winning, as a map has.
      std::stable_sort(
          members.begin(), members.end(),
          [](const auto& a, const auto& b) { return a.first < b.first; });
      Value::Object unique;
      unique.reserve(members.size());
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i + 1 < members.size() &&
            members[i + 1].first == members[i].first) {
          continue;
        }
        unique.push_back(std::move(members[i]));
      }
      out = std::move(unique);
      return;
    }
  }
}

}  // namespace detail

Result<void> TargetRef::Decode(const detail::Node& node,
                               const detail::Settings& settings) const {
  if (p_ == nullptr) {
    return Error(ErrorKind::kType, "json: cannot decode into a null pointer");
  }
  detail::DecodeState state{settings, {}, std::nullopt};
  decode_(node, p_, state);
  if (state.error) {
    return *state.error;
  }
  return {};
}

// --- Sources and sinks ---

Source::Source(std::istream& in)
    : read_([&in](std::span<char> buffer) -> Result<std::size_t> {
        if (buffer.empty()) {
          return std::size_t{0};
        }
        // One blocking byte, then whatever is already buffered: a decoder on
        // an interactive stream gets each value as soon as it is complete.
        const int c = in.get();
        if (c == std::istream::traits_type::eof()) {
          if (in.bad()) {
            return Error(ErrorKind::kIO, "json: read failed");
          }
          return std::size_t{0};
        }
        buffer[0] = static_cast<char>(c);
        const std::streamsize more = in.readsome(
            buffer.data() + 1, static_cast<std::streamsize>(buffer.size() - 1));
        return static_cast<std::size_t>(1 + std::max<std::streamsize>(more, 0));
      }) {}

Sink::Sink(std::ostream& out)
    : write_([&out](std::string_view bytes) -> Result<void> {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
          return Error(ErrorKind::kIO, "json: write failed");
        }
        return {};
      }) {}

// --- Decoder and Encoder ---

Decoder::Decoder(const detail::Settings& settings, Source source)
    : settings_(settings), source_(std::move(source)) {}

Result<void> Decoder::fill() {
  // Drop what earlier values used, keeping their place for error positions.
  dropped_.Advance(std::string_view(buffer_).substr(0, pos_));
  buffer_.erase(0, pos_);
  value_end_.next -= pos_;
  pos_ = 0;

  // Read into a chunk of its own: growing buffer_ by a whole chunk per read
  // would cost a chunk's worth of work even for one-byte reads.
  char chunk[4096];
  Result<std::size_t> n = source_.Read(std::span<char>(chunk));
  if (!n) {
    return n.error();
  }
  if (n.value() == 0) {
    eof_ = true;
  }
  buffer_.append(chunk, std::min(n.value(), sizeof chunk));
  return {};
}

Result<void> Decoder::Decode(TargetRef target) {
  if (failed_) {
    return *failed_;
  }
  while (true) {
    if (!value_end_.started) {
      while (pos_ < buffer_.size() && isSpace(buffer_[pos_])) {
        ++pos_;
      }
      value_end_.next = pos_;
    }
    if (pos_ < buffer_.size()) {
      value_end_.Scan(buffer_);
      if (value_end_.found || eof_) {
        const std::size_t end =
            value_end_.found ? value_end_.end : buffer_.size();
        Parser p(std::string_view(buffer_).substr(pos_, end - pos_),
                 /*final=*/true);
        Node node;
        if (!p.Parse(node, 0)) {
          Position base = dropped_;
          base.Advance(std::string_view(buffer_).substr(0, pos_));
          failed_ = p.SyntaxError(base);
          return *failed_;
        }
        // Bytes the scan took for part of a number ("1x") are left for the
        // next call, which reports them.
        pos_ += p.pos();
        value_end_ = {};
        return target.Decode(node, settings_);
      }
    } else if (eof_) {
      return Error(ErrorKind::kEndOfInput, "json: end of input");
    }
    if (Result<void> r = fill(); !r) {
      failed_ = r.error();
      return r;
    }
  }
}

Encoder::Encoder(const detail::Settings& settings, Sink sink)
    : settings_(settings), sink_(std::move(sink)) {}

Result<void> Encoder::Encode(ValueRef value) {
  Result<std::string> text = marshal(settings_, value);
  if (!text) {
    return text.error();
  }
  text.value() += '\n';
  return sink_.Write(text.value());
}

// --- The module's configuration and entry points ---
// In this order: the configuration first, then each entry point bound to it.

namespace {

// The module's one codec configuration. Named apart from the namespace so
// that `json` in this file always means the namespace. constexpr, so it is
// ready before any dynamic initialisation runs.
constexpr Settings codecConfig{
    .indent_step = 0,
    .escape_html = true,
    .sort_map_keys = true,
    .validate_raw_json = true,
    .case_sensitive = false,
};

}  // namespace

MarshalFunc Marshal = [config = codecConfig](ValueRef value) {
  return marshal(config, value);
};

UnmarshalFunc Unmarshal = [config = codecConfig](std::string_view data,
                                                 TargetRef target) {
  return unmarshal(config, data, target);
};

MarshalIndentFunc MarshalIndent = [config = codecConfig](
                                      ValueRef value, std::string_view prefix,
                                      std::string_view indent) {
  return marshalIndent(config, value, prefix, indent);
};

NewDecoderFunc NewDecoder = [config = codecConfig](Source source) {
  return Decoder(config, std::move(source));
};

NewEncoderFunc NewEncoder = [config = codecConfig](Sink sink) {
  return Encoder(config, std::move(sink));
};

}  // namespace json
