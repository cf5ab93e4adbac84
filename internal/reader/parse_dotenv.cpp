// dotenv: one flat level of `KEY=VALUE` lines.
//
// Lines end at LF, CR LF or a lone CR. A quoted value may run over several
// lines and keeps its line breaks as written, a lone CR as well as LF and
// CR LF; each of them counts as one line for the line numbers of messages.
//
// A key given twice keeps its last value, and a `$NAME` reference sees the
// value given last before the line that holds it. Expanded values are capped
// (kMaxValueBytes each, and kMaxTotalBytes for all the text that references
// put in, over the whole file) because every line may double the one before
// it through references. Text written out in the file does not count: the
// file's own size bounds it.

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr size_t kMaxValueBytes = 4u << 20;
constexpr size_t kMaxTotalBytes = 32u << 20;

bool isKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '_' || c == '.';
}

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

class DotenvParser {
 public:
  DotenvParser(std::string_view text, const EnvLookup& env)
      : text_(text), env_(env) {}

  base::Result<Table> Parse() {
    pos_ = base::BomLength(text_);
    while (pos_ < text_.size()) {
      TAVRIN_TRY(parseLine());
    }
    return std::move(values_);
  }

 private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool atLineEnd() const {
    return pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r';
  }
  void skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) {
      ++pos_;
    }
  }
  // Moves past the end of the current line, counting it.
  void skipLineEnd() {
    while (!atLineEnd()) {
      ++pos_;
    }
    if (pos_ < text_.size()) {
      pos_ += text_.substr(pos_, 2) == "\r\n" ? 2 : 1;
      ++line_;
    }
  }

  base::Result<void> parseLine() {
    skipBlanks();
    if (atLineEnd() || peek() == '#') {
      skipLineEnd();
      return {};
    }
    const int key_line = line_;
    if (text_.substr(pos_, 6) == "export" && pos_ + 6 < text_.size() &&
        isBlank(text_[pos_ + 6])) {
      pos_ += 6;
      skipBlanks();
    }
    const size_t key_start = pos_;
    while (pos_ < text_.size() && isKeyChar(text_[pos_])) {
      ++pos_;
    }
    const std::string key(text_.substr(key_start, pos_ - key_start));
    if (key.empty()) {
      return base::ErrorAt(
          key_line, "expected a key of letters, digits, '_' and '.', found " +
                        describeNext());
    }
    skipBlanks();
    if (peek() != '=' && peek() != ':') {
      return base::ErrorAt(key_line, "expected '=' or ':' after key \"" + key +
                                         "\", found " + describeNext());
    }
    ++pos_;
    skipBlanks();

    std::string value;
    if (peek() == '\'' || peek() == '"') {
      TAVRIN_TRY_ASSIGN(value, parseQuoted(key, key_line));
      skipBlanks();
      if (!atLineEnd() && peek() != '#') {
        return base::ErrorAt(
            line_,
            "unexpected text after the closing quote of \"" + key + "\"");
      }
    } else {
      const size_t start = pos_;
      while (!atLineEnd() && peek() != '#') {
        ++pos_;
      }
      std::string_view bare = text_.substr(start, pos_ - start);
      while (!bare.empty() && isBlank(bare.back())) {
        bare.remove_suffix(1);
      }
      TAVRIN_TRY_ASSIGN(value, expand(bare, Escapes::kBare, key_line));
    }
    skipLineEnd();

    if (referenced_bytes_ > kMaxTotalBytes) {
      return base::ErrorAt(key_line,
                           "values grow beyond " +
                               std::to_string(kMaxTotalBytes >> 20) +
                               " MiB in all through $NAME references");
    }
    values_[key] = Value::String(std::move(value));
    return {};
  }

  // A quoted value from its opening quote to the closing one, which may stand
  // on a later line.
  base::Result<std::string> parseQuoted(const std::string& key, int key_line) {
    const char quote = text_[pos_++];
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != quote) {
      if (quote == '"' && text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
        ++pos_;
      }
      if (text_[pos_] == '\n' ||
          (text_[pos_] == '\r' && text_.substr(pos_, 2) != "\r\n")) {
        ++line_;
      }
      ++pos_;
    }
    if (pos_ >= text_.size()) {
      return base::ErrorAt(key_line, std::string("the value of \"") + key +
                                         "\" has no closing " +
                                         (quote == '"' ? "double" : "single") +
                                         " quote");
    }
    const std::string_view raw = text_.substr(start, pos_ - start);
    ++pos_;  // the closing quote
    if (quote == '\'') {
      return std::string(raw);
    }
    return expand(raw, Escapes::kDoubleQuoted, key_line);
  }

  enum class Escapes { kBare, kDoubleQuoted };

  // Replaces $NAME and ${NAME}: a variable of env_ first, then an earlier key.
  // \$ keeps the dollar sign. In a double-quoted value \n and \r are line
  // breaks and a backslash before any other character is dropped.
  base::Result<std::string> expand(std::string_view in, Escapes escapes,
                                   int key_line) {
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
      const char c = in[i];
      if (c == '\\' && i + 1 < in.size()) {
        const char next = in[i + 1];
        if (next == '$') {
          out += '$';
          i += 2;
          continue;
        }
        if (escapes == Escapes::kDoubleQuoted) {
          out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
          i += 2;
          continue;
        }
      }
      if (c == '$' && i + 1 < in.size()) {
        size_t name_start = i + 1;
        const bool braced = in[name_start] == '{';
        if (braced) {
          ++name_start;
        }
        size_t name_end = name_start;
        while (name_end < in.size() && isNameChar(in[name_end])) {
          ++name_end;
        }
        const bool closed =
            !braced || (name_end < in.size() && in[name_end] == '}');
        if (name_end > name_start && closed) {
          const std::string name(in.substr(name_start, name_end - name_start));
          if (auto v = lookup(name)) {
            out += *v;
            referenced_bytes_ += v->size();
          }
          i = braced ? name_end + 1 : name_end;
          if (out.size() > kMaxValueBytes) {
            return base::ErrorAt(key_line,
                                 "a value grows beyond " +
                                     std::to_string(kMaxValueBytes >> 20) +
                                     " MiB through $NAME references");
          }
          continue;
        }
      }
      out += c;
      ++i;
    }
    return out;
  }

  std::optional<std::string> lookup(const std::string& name) const {
    if (auto env = env_(name)) {
      return env;
    }
    if (auto it = values_.find(name); it != values_.end()) {
      return std::string(it->second.as_string());
    }
    return std::nullopt;
  }

  std::string describeNext() const {
    if (atLineEnd()) {
      return "the end of the line";
    }
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c < 0x20 || c >= 0x7f) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "byte 0x%02X", c);
      return buf;
    }
    return std::string("'") + static_cast<char>(c) + "'";
  }

  std::string_view text_;
  EnvLookup env_;  // variables that references see
  size_t pos_ = 0;
  int line_ = 1;
  size_t referenced_bytes_ = 0;  // text put in by references, in all
  Table values_;                 // the tree itself: each value is text
};

}  // namespace

base::Result<Table> ParseDotenv(std::string_view text, const EnvLookup& env) {
  return DotenvParser(text, env).Parse();
}

}  // namespace reader
