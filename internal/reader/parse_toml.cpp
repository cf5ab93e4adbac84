// toml++ 3.3.0 asserts, in a debug build, that a key begins with a key
// character before its own check reports that it does not ("[[" and a
// control character; fuzz/corpus/toml_fuzz/ keeps such a file), and refuses
// the text with that report either way. Its asserts stay off, as in the
// release builds, so that the sanitizer build (a debug one) reads such a
// file as the product does.
#define TOML_ASSERT(expr) static_cast<void>(0)
#include <toml++/toml.h>

#include <cstdio>  // std::snprintf
#include <exception>
#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 1000;

// The library bounds nested arrays and inline tables itself, but not dotted
// keys and table headers, and it builds and frees its tree recursively: some
// ten thousand key parts overflow the stack. A key or header sits on one line,
// and so does an inline table, so counting the dots that separate keys on each
// line bounds the depth (the decimal points of values do not count). Lines
// with more such dots than this are refused before the library sees the
// text.
constexpr size_t kMaxDotsPerLine = 4000;

// The library's test for Unicode white space has no answer for most code
// points from U+00A1 to U+0499 and from U+FB36 to U+FEFE, and asks it of any
// character that follows a key, a value or a line-ending backslash, or that
// sits in a table header: text as plain as `["données"]` would meet undefined
// behaviour. So the library only ever sees ASCII. TOML allows other characters
// only in strings and comments: in strings they become \u escapes (literal
// strings become basic strings with the same value), in comments, which carry
// nothing, a '?' (one character for one, so columns stay right), and
// anywhere else they are an error. Lines stay where they were.
class AsciiRewriter {
 public:
  explicit AsciiRewriter(std::string_view text) : text_(text) {}

  base::Result<std::string> Run() {
    i_ = base::BomLength(text_);
    out_.reserve(text_.size() + text_.size() / 8);
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '#') {
        TAVRIN_TRY(comment());
      } else if (c == '"' || c == '\'') {
        const bool multi = text_.substr(i_, 3) == std::string(3, c);
        TAVRIN_TRY(c == '"' ? basicString(multi) : literalString(multi));
      } else if (static_cast<unsigned char>(c) >= 0x80) {
        return unexpected();
      } else {
        track(c);
        if (c == '.' && in_key_ && ++dots_ > kMaxDotsPerLine) {
          return base::ErrorAt(
              line_, "more than " + std::to_string(kMaxDotsPerLine) +
                         " dots outside strings; keys nest too deeply");
        }
        ascii();
      }
    }
    return std::move(out_);
  }

 private:
  // Copies one ASCII character, keeping count of lines and columns.
  void ascii() {
    const char c = text_[i_++];
    out_.push_back(c);
    if (c == '\n') {
      ++line_;
      line_start_ = i_;
      dots_ = 0;
    }
  }

  // Follows whether the text outside strings and comments stands in a key
  // or in a value, from the characters that open and close them: keys begin
  // lines, fill table headers and open the members of inline tables; values
  // follow '=' and fill arrays. Malformed text may confuse it, but only where
  // the library refuses the text before it reads a key there.
  void track(char c) {
    switch (c) {
      case '=':
        in_key_ = false;
        break;
      case '{':
        open_.push_back('{');
        in_key_ = true;
        break;
      case '[':
        open_.push_back(in_key_ ? 'h' : '[');  // a header holds a key
        break;
      case ']':
      case '}':
        if (!open_.empty()) {
          open_.pop_back();
        }
        break;
      case ',':
        if (!open_.empty()) {
          in_key_ = open_.back() == '{';
        }
        break;
      case '\n':
        if (open_.empty()) {
          in_key_ = true;
        }
        break;
      default:
        break;
    }
  }

  bool atAscii() const { return static_cast<unsigned char>(text_[i_]) < 0x80; }

  // The code point at i_ and its length, or -1 when the bytes there are not
  // well-formed UTF-8.
  std::pair<int32_t, size_t> decode() const {
    return base::DecodeRune(text_.substr(i_));
  }

  size_t column() const {
    size_t col = 1;
    for (size_t k = line_start_; k < i_; ++k) {
      col += (static_cast<unsigned char>(text_[k]) & 0xC0) != 0x80;
    }
    return col;
  }

  base::Error errorHere(std::string_view what) const {
    return base::ErrorAt(line_, column(), what);
  }

  base::Error unexpected() const {
    auto [cp, len] = decode();
    if (cp < 0) {
      return errorHere("invalid UTF-8");
    }
    return errorHere("unexpected character '" +
                     std::string(text_.substr(i_, len)) +
                     "' outside a string or comment");
  }

  // Consumes one non-ASCII character and writes it as an escape.
  base::Result<void> escaped() {
    auto [cp, len] = decode();
    if (cp < 0) {
      return errorHere("invalid UTF-8");
    }
    char buf[16];
    if (cp <= 0xFFFF) {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(cp));
    } else {
      std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(cp));
    }
    out_.append(buf);
    i_ += len;
    return {};
  }

  base::Result<void> comment() {
    while (i_ < text_.size() && text_[i_] != '\n') {
      if (atAscii()) {
        ascii();
        continue;
      }
      auto [cp, len] = decode();
      if (cp < 0) {
        return errorHere("invalid UTF-8");
      }
      out_.push_back('?');
      i_ += len;
    }
    return {};
  }

  base::Result<void> basicString(bool multi) {
    const size_t open = multi ? 3 : 1;
    for (size_t k = 0; k < open; ++k) {
      ascii();
    }
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\\') {
        ascii();
        if (i_ < text_.size()) {
          if (!atAscii()) {
            return errorHere("invalid escape sequence");
          }
          ascii();
        }
      } else if (c == '"') {
        size_t run = 0;
        while (i_ < text_.size() && text_[i_] == '"') {
          ascii();
          ++run;
        }
        if (!multi || run >= 3) {
          return {};
        }
      } else if (c == '\n' && !multi) {
        return {};  // unterminated: the library reports it
      } else if (atAscii()) {
        ascii();
      } else if (auto r = escaped(); !r) {
        return r;
      }
    }
    return {};
  }

  // Writes a literal string as a basic string with the same value.
  base::Result<void> literalString(bool multi) {
    const size_t open = multi ? 3 : 1;
    i_ += open;
    out_.append(open, '"');
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\'') {
        size_t run = 0;
        // A multi-line string ends at the first three quotes of a run, with
        // up to two more before them as content. A longer run leaves a quote
        // right after the string, which TOML refuses; written as a basic
        // string the library would take that quote for one of the run.
        while (i_ < text_.size() && text_[i_] == '\'' &&
               run < (multi ? 5u : 1u)) {
          ++i_;
          ++run;
        }
        if (!multi) {
          out_.push_back('"');
          return {};
        }
        if (run >= 3) {
          if (i_ < text_.size() && text_[i_] == '\'') {
            return errorHere(
                "a quote follows the closing ''' of a multi-line literal "
                "string");
          }
          out_.append(run - 3, '\'');
          out_.append(3, '"');
          return {};
        }
        out_.append(run, '\'');
      } else if (c == '\\' || c == '"') {
        out_.push_back('\\');
        ascii();
      } else if (c == '\n' && !multi) {
        return {};  // unterminated: the library reports it
      } else if (atAscii()) {
        ascii();
      } else if (auto r = escaped(); !r) {
        return r;
      }
    }
    return {};
  }

  std::string_view text_;
  std::string out_;
  size_t i_ = 0;
  size_t line_ = 1;
  size_t line_start_ = 0;
  size_t dots_ = 0;         // key separators on the current line
  bool in_key_ = true;      // see track()
  std::vector<char> open_;  // '{' inline tables, '[' arrays, 'h' headers
};

base::Error errorAt(const toml::source_position& pos,
                    std::string_view message) {
  return base::ErrorAt(pos.line, pos.column, message);
}

template <typename T>
std::string tomlText(const T& value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

base::Result<Value> convert(const toml::node& node, int depth) {
  if (depth > kMaxDepth) {
    return errorAt(
        node.source().begin,
        "nesting is deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  switch (node.type()) {
    case toml::node_type::table: {
      Table members;
      for (const auto& [key, member] : *node.as_table()) {
        TAVRIN_TRY_ASSIGN(Value v, convert(member, depth + 1));
        members.emplace(std::string(key.str()), std::move(v));
      }
      return Value::MakeTable(std::move(members));
    }
    case toml::node_type::array: {
      List items;
      items.reserve(node.as_array()->size());
      for (const toml::node& item : *node.as_array()) {
        TAVRIN_TRY_ASSIGN(Value v, convert(item, depth + 1));
        items.push_back(std::move(v));
      }
      return Value::MakeList(std::move(items));
    }
    case toml::node_type::string:
      return Value::String(node.as_string()->get());
    case toml::node_type::integer:
      return Value::Int(node.as_integer()->get());
    case toml::node_type::floating_point:
      return Value::Float(node.as_floating_point()->get());
    case toml::node_type::boolean:
      return Value::Bool(node.as_boolean()->get());
    case toml::node_type::date:
      return Value::String(tomlText(node.as_date()->get()));
    case toml::node_type::time:
      return Value::String(tomlText(node.as_time()->get()));
    case toml::node_type::date_time:
      return Value::String(tomlText(node.as_date_time()->get()));
    default:
      return Value();
  }
}

}  // namespace

base::Result<Table> ParseToml(std::string_view text) {
  TAVRIN_TRY_ASSIGN(std::string ascii, AsciiRewriter(text).Run());
  try {
    toml::table root = toml::parse(ascii);
    // The library's tree holds copies of all it read: the text goes before
    // the conversion, when memory peaks.
    std::string().swap(ascii);
    TAVRIN_TRY_ASSIGN(Value v, convert(root, 0));
    return std::move(v.as_table());
  } catch (const toml::parse_error& e) {
    return errorAt(e.source().begin, e.description());
  } catch (const std::exception& e) {
    return base::Error::Msg(e.what());
  }
}

}  // namespace reader
