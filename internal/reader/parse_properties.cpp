// Properties files, read as UTF-8, in the classic line syntax: `key=value`,
// `key: value` or `key value`; `#` and `!` comment lines; a backslash at the
// end of a line continues the value on the next; `\t`, `\n`, `\r`, `\f` and
// `\uXXXX` escapes, and a backslash before any other character keeps only
// that character.
//
// - A key given twice keeps its last value.
// - Keys split at '.' into nested tables, every part lower-cased here (not
//   only the last) so that `I18N.SRC` and `i18n.dst` share one table. A key
//   that is also the leading part of longer keys (`a` beside `a.b`) gives way
//   to them: one key cannot hold both a text and a table. `${a}` still sees its
//   value.
// - `${name}` takes the value of key `name` (itself substituted), else the
//   variable `name` that the caller's lookup gives, else nothing. Chains of
//   references deeper than kMaxDepth, circular ones and unclosed ones fail the
//   parse, and substituted values are capped in size: each value, and all the
//   text that references put in, over the whole file (text written out in the
//   file does not count: the file's own size bounds it).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 32;        // references in a chain of ${name}
constexpr size_t kMaxKeyParts = 64;  // levels of a key
constexpr size_t kMaxValueBytes = 4u << 20;
constexpr size_t kMaxTotalBytes = 32u << 20;

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\f';
}

// One key: its value as written until it is resolved, then as substituted.
// A map node of it takes as much memory as a node of the key tree, so the
// tree reuses the nodes that buildTree() frees.
struct Entry {
  Value value;  // text
  int line = 0;
  int levels = -1;  // references in the longest chain from it; -1 unresolved
};

class PropertiesParser {
 public:
  PropertiesParser(std::string_view text, const EnvLookup& env)
      : text_(text), env_(env) {
    pos_ = base::BomLength(text_);
  }

  base::Result<Table> Parse() {
    while (pos_ < text_.size()) {
      TAVRIN_TRY(parseLogicalLine());
    }
    for (const auto& [key, entry] : raw_) {
      std::vector<std::string> chain;
      TAVRIN_TRY(resolve(key, chain));
    }
    return buildTree();
  }

 private:
  bool atLineEnd() const {
    return pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r';
  }
  void skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '\n') {
        ++pos_;
      }
    } else if (pos_ < text_.size() && text_[pos_] == '\n') {
      ++pos_;
    }
    ++line_;
  }
  void skipWhite() {
    while (pos_ < text_.size() && isWhite(text_[pos_])) {
      ++pos_;
    }
  }
  // White space and line continuations: a backslash that ends a line joins
  // the next one, without its indentation, to the logical line, so what
  // follows counts as if it stood where the backslash does.
  void skipWhiteAndContinuations() {
    skipWhite();
    while (pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
           (text_[pos_ + 1] == '\n' || text_[pos_ + 1] == '\r')) {
      ++pos_;
      skipLineEnd();
      skipWhite();
    }
  }

  base::Result<void> parseLogicalLine() {
    // A line of only a backslash leaves the logical line empty: the next one
    // may still be blank or a comment.
    skipWhiteAndContinuations();
    if (atLineEnd()) {
      skipLineEnd();
      return {};
    }
    if (text_[pos_] == '#' || text_[pos_] == '!') {
      while (!atLineEnd()) {
        ++pos_;
      }
      skipLineEnd();
      return {};
    }
    const int key_line = line_;
    std::string key;
    TAVRIN_TRY(readText(key, Part::kKey, key_line));
    skipWhiteAndContinuations();
    if (pos_ < text_.size() && (text_[pos_] == '=' || text_[pos_] == ':')) {
      ++pos_;
      skipWhiteAndContinuations();
    }
    std::string value;
    TAVRIN_TRY(readText(value, Part::kValue, key_line));
    skipLineEnd();
    if (static_cast<size_t>(std::count(key.begin(), key.end(), '.')) >=
        kMaxKeyParts) {
      return base::ErrorAt(
          key_line,
          "key nests deeper than " + std::to_string(kMaxKeyParts) + " levels");
    }
    raw_[std::move(key)] = Entry{Value::String(std::move(value)), key_line};
    return {};
  }

  enum class Part { kKey, kValue };

  // Reads a key (up to an unescaped separator or white space) or a value (up
  // to the end of the logical line), decoding escapes and following
  // continuation lines.
  base::Result<void> readText(std::string& out, Part part, int key_line) {
    while (!atLineEnd()) {
      const char c = text_[pos_];
      if (part == Part::kKey && (c == '=' || c == ':' || isWhite(c))) {
        return {};
      }
      if (c != '\\') {
        out += c;
        ++pos_;
        continue;
      }
      ++pos_;
      if (atLineEnd()) {
        if (pos_ >= text_.size()) {
          return {};
        }
        skipLineEnd();
        skipWhite();
        continue;
      }
      const char e = text_[pos_++];
      switch (e) {
        case 't':
          out += '\t';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          TAVRIN_TRY_ASSIGN(uint32_t code, readHex4(key_line));
          if (code >= 0xD800 && code <= 0xDBFF &&
              text_.substr(pos_, 2) == "\\u") {
            const size_t save = pos_;
            pos_ += 2;
            auto low = readHex4(key_line);
            if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
              code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
            } else {
              pos_ = save;
            }
          }
          if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;  // a lone surrogate has no UTF-8 form
          }
          base::AppendUtf8(out, code);
          break;
        }
        default:
          out += e;
      }
    }
    return {};
  }

  base::Result<uint32_t> readHex4(int key_line) {
    uint32_t cp = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit =
          base::HexDigitValue(pos_ < text_.size() ? text_[pos_] : '\0');
      if (digit < 0) {
        return base::ErrorAt(
            key_line, "malformed \\uXXXX escape: expected four hex digits");
      }
      cp = cp * 16 + static_cast<uint32_t>(digit);
      ++pos_;
    }
    return cp;
  }

  // The substituted value of `key`, computed once. `chain` holds the keys
  // whose substitution is under way, outermost first.
  base::Result<std::string_view> resolve(const std::string& key,
                                         std::vector<std::string>& chain) {
    Entry& entry = raw_.at(key);
    if (entry.levels >= 0) {
      return entry.value.as_string();
    }
    for (const std::string& k : chain) {
      if (k == key) {
        std::string path;
        for (const std::string& c : chain) {
          path += c + " -> ";
        }
        return base::ErrorAt(raw_.at(chain.front()).line,
                             "circular reference: " + path + key);
      }
    }
    if (static_cast<int>(chain.size()) > kMaxDepth) {
      return base::ErrorAt(raw_.at(chain.front()).line,
                           "references nested deeper than " +
                               std::to_string(kMaxDepth) + " levels, from \"" +
                               chain.front() + "\"");
    }
    chain.push_back(key);
    std::string out;
    size_t referenced = 0;  // bytes that references put into `out`
    int levels = 0;         // references in the longest chain from `key`
    const std::string_view in = entry.value.as_string();
    size_t i = 0;
    while (i < in.size()) {
      const size_t open = in.find("${", i);
      if (open == std::string::npos) {
        out.append(in, i, std::string::npos);
        break;
      }
      out.append(in, i, open - i);
      const size_t close = in.find('}', open + 2);
      if (close == std::string::npos) {
        return base::ErrorAt(entry.line,
                             "malformed reference in the value of \"" + key +
                                 "\": '${' without a closing '}'");
      }
      const std::string name(in.substr(open + 2, close - open - 2));
      if (name.empty() || name.find_first_of("${") != std::string::npos) {
        return base::ErrorAt(entry.line,
                             "malformed reference in the value of \"" + key +
                                 "\": \"${" + name + "}\"");
      }
      if (raw_.count(name) != 0) {
        TAVRIN_TRY_ASSIGN(const std::string_view sub, resolve(name, chain));
        levels = std::max(levels, raw_.at(name).levels + 1);
        out += sub;
        referenced += sub.size();
      } else if (auto env = env_(name)) {
        out += *env;
        referenced += env->size();
      }
      if (out.size() > kMaxValueBytes) {
        break;
      }
      i = close + 1;
    }
    // The cap holds for the whole of an expanded value, the text after the
    // last reference included.
    if (out.size() > kMaxValueBytes && in.find("${") != std::string::npos) {
      return base::ErrorAt(entry.line,
                           "the value of \"" + key + "\" grows beyond " +
                               std::to_string(kMaxValueBytes >> 20) +
                               " MiB through ${name} references");
    }
    // A chain counts whole, though its lower keys were resolved first.
    if (levels > kMaxDepth) {
      return base::ErrorAt(raw_.at(chain.front()).line,
                           "references nested deeper than " +
                               std::to_string(kMaxDepth) + " levels, from \"" +
                               chain.front() + "\"");
    }
    chain.pop_back();
    entry.levels = levels;
    referenced_bytes_ += referenced;
    if (referenced_bytes_ > kMaxTotalBytes) {
      return base::ErrorAt(entry.line,
                           "values grow beyond " +
                               std::to_string(kMaxTotalBytes >> 20) +
                               " MiB in all through ${name} references");
    }
    entry.value = Value::String(std::move(out));
    return entry.value.as_string();
  }

  static std::vector<std::string> splitKey(const std::string& key) {
    std::vector<std::string> parts = base::SplitDots(key);
    for (std::string& part : parts) {
      part = base::LowerAscii(std::move(part));
    }
    return parts;
  }

  // Moves the substituted values into the tree, freeing each entry on the
  // way.
  Table buildTree() {
    Table root;
    while (!raw_.empty()) {
      auto entry = raw_.extract(raw_.begin());
      const std::vector<std::string> parts = splitKey(entry.key());
      Table* table = &root;
      for (size_t i = 0; i + 1 < parts.size(); ++i) {
        Value& v = (*table)[parts[i]];
        if (!v.is_table()) {
          v = Value::MakeTable();  // the longer key wins over a text here
        }
        table = &v.as_table();
      }
      auto [it, inserted] = table->try_emplace(parts.back());
      if (inserted || !it->second.is_table()) {
        it->second = std::move(entry.mapped().value);
      }
    }
    return root;
  }

  std::string_view text_;
  EnvLookup env_;  // variables that references see
  size_t pos_ = 0;
  int line_ = 1;
  size_t referenced_bytes_ = 0;  // text put in by references, in all
  std::map<std::string, Entry> raw_;
};

}  // namespace

base::Result<Table> ParseProperties(std::string_view text,
                                    const EnvLookup& env) {
  return PropertiesParser(text, env).Parse();
}

}  // namespace reader
