// INI: `[section]` headers and `key = value` (or `key: value`) lines.
//
// - Lines end at LF, CR LF or a lone CR.
// - Section names split at '.' into nested tables; keys stay whole. The
//   tables take lower-case names, so `[I18N]` and `[i18n.sub]` share one.
// - Keys before the first header belong to "DEFAULT"; a `[DEFAULT]` header
//   continues that section, and a repeated header continues its section.
// - A key given twice in one section keeps its last value.
// - A key and a subsection of the same name (`b` in `[a]` beside `[a.b]`):
//   the subsection wins, since one key cannot hold both a text and a table.
// - `;` and `#` begin a comment at the start of a line, or inside a value
//   after white space, but not inside the quoted part a value begins with.
//   A value wholly in double or single quotes, once its comment is cut, loses
//   its quotes.
// - `%(name)s` references are resolved once the whole file is read, so they
//   may name keys further down. Names match keys exactly, case included. Each
//   round replaces the value's first well-formed reference; one whose name is
//   found nowhere ends the rounds, and the rest of the value stands as it is.
//   A malformed reference (`%(b)d`) is text.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxInterpolationRounds = 99;
constexpr size_t kMaxDepth = 64;  // levels of a section name
constexpr size_t kMaxValueBytes = 4u << 20;
// All text that interpolation produces, over every round of every value:
// bounds the work as well as the memory.
constexpr size_t kMaxWorkBytes = 64u << 20;
constexpr std::string_view kDefaultSection = "DEFAULT";

struct Entry {
  std::string value;
  int line = 0;
};

struct Section {
  std::map<std::string, Entry> keys;
};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isSpace(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// The value text after the separator: an inline comment cut, then quotes
// stripped from a value wholly in quotes. A comment sign inside a leading
// quoted part belongs to the value; one right after the separator and white
// space begins a comment.
std::string_view cleanValue(std::string_view raw) {
  std::string_view v = trim(raw);
  size_t from = !raw.empty() && isSpace(raw.front()) ? 0 : 1;
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) {
    if (const size_t close = v.find(v.front(), 1);
        close != std::string_view::npos) {
      from = close + 1;
    }
  }
  for (size_t i = from; i < v.size(); ++i) {
    if ((v[i] == ';' || v[i] == '#') && (i == 0 || isSpace(v[i - 1]))) {
      v = trim(v.substr(0, i));
      break;
    }
  }
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') &&
      v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// The name in the first well-formed reference of `value`: `%(`, one or more
// characters other than ')', then `)s`. Every "%(" before a ')' ends at that
// same ')', so the search for the next one resumes after it: one pass.
std::optional<std::string> firstReference(std::string_view value) {
  for (size_t open = value.find("%("); open != std::string_view::npos;) {
    const size_t close = value.find(')', open + 2);
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    if (close > open + 2 && value.substr(close, 2) == ")s") {
      return std::string(value.substr(open + 2, close - open - 2));
    }
    open = value.find("%(", close + 1);
  }
  return std::nullopt;
}

class IniParser {
 public:
  base::Result<Table> Parse(std::string_view text) {
    text.remove_prefix(base::BomLength(text));
    order_.push_back(sections_.try_emplace(std::string(kDefaultSection)).first);
    std::string current(kDefaultSection);
    int line_no = 0;
    size_t pos = 0;
    while (pos < text.size()) {
      ++line_no;
      size_t end = text.find_first_of("\r\n", pos);
      if (end == std::string_view::npos) {
        end = text.size();
      }
      const std::string_view line = trim(text.substr(pos, end - pos));
      pos = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
      if (line.empty() || line.front() == ';' || line.front() == '#') {
        continue;
      }
      if (line.front() == '[') {
        TAVRIN_TRY_ASSIGN(current, parseHeader(line, line_no));
        if (current == kDefaultSection) {
          default_declared_ = true;
        }
        if (auto [it, added] = sections_.try_emplace(current); added) {
          order_.push_back(it);
        }
        continue;
      }
      const size_t sep = line.find_first_of("=:");
      if (sep == std::string_view::npos) {
        return base::ErrorAt(line_no, "expected '=' or ':' after key \"" +
                                          std::string(line) + "\"");
      }
      const std::string_view key = trim(line.substr(0, sep));
      if (key.empty()) {
        return base::ErrorAt(line_no, "expected a key before '" +
                                          std::string(1, line[sep]) + "'");
      }
      if (current == kDefaultSection) {
        default_declared_ = true;
      }
      sections_[current].keys[std::string(key)] =
          Entry{std::string(cleanValue(line.substr(sep + 1))), line_no};
    }
    TAVRIN_TRY(interpolateAll());
    return buildTree();
  }

 private:
  static base::Result<std::string> parseHeader(std::string_view line,
                                               int line_no) {
    const size_t close = line.find(']');
    if (close == std::string_view::npos) {
      return base::ErrorAt(line_no, "expected ']' to close the section name");
    }
    const std::string_view rest = trim(line.substr(close + 1));
    if (!rest.empty() && rest.front() != ';' && rest.front() != '#') {
      return base::ErrorAt(line_no,
                           "unexpected text after the section name: \"" +
                               std::string(rest) + "\"");
    }
    const std::string_view name = trim(line.substr(1, close - 1));
    if (name.empty()) {
      return base::ErrorAt(line_no, "empty section name");
    }
    const std::vector<std::string> parts = base::SplitDots(name);
    if (parts.size() > kMaxDepth) {
      return base::ErrorAt(line_no, "section name nests deeper than " +
                                        std::to_string(kMaxDepth) + " levels");
    }
    for (const std::string& part : parts) {
      if (part.empty()) {
        return base::ErrorAt(line_no, "section name \"" + std::string(name) +
                                          "\" has an empty part");
      }
    }
    return std::string(name);
  }

  // The raw value of `name` for a reference in `section`: the section itself
  // (not the key being resolved), then each enclosing section nearest first,
  // then DEFAULT.
  const std::string* lookup(const std::string& section, const std::string& self,
                            const std::string& name) const {
    auto find = [this](const std::string& sec,
                       const std::string& key) -> const std::string* {
      auto s = sections_.find(sec);
      if (s == sections_.end()) {
        return nullptr;
      }
      auto k = s->second.keys.find(key);
      return k == s->second.keys.end() ? nullptr : &k->second.value;
    };
    if (name != self) {
      if (const std::string* v = find(section, name)) {
        return v;
      }
    }
    std::string enclosing = section;
    for (size_t dot = enclosing.rfind('.'); dot != std::string::npos;
         dot = enclosing.rfind('.')) {
      enclosing.resize(dot);
      if (const std::string* v = find(enclosing, name)) {
        return v;
      }
    }
    if (section != kDefaultSection) {
      return find(std::string(kDefaultSection), name);
    }
    return nullptr;
  }

  base::Result<void> interpolateAll() {
    // Values are resolved from the raw texts, so the result does not depend on
    // the order in which keys are visited.
    std::map<std::string, std::map<std::string, std::string>> resolved;
    for (const auto& [section_name, section] : sections_) {
      for (const auto& [key, entry] : section.keys) {
        if (entry.value.find('%') == std::string::npos) {
          continue;
        }
        TAVRIN_TRY_ASSIGN(resolved[section_name][key],
                          interpolate(section_name, key, entry));
      }
    }
    for (auto& [section_name, keys] : resolved) {
      for (auto& [key, value] : keys) {
        sections_[section_name].keys[key].value = std::move(value);
      }
    }
    return {};
  }

  // Each round takes the value's first well-formed reference and replaces
  // every occurrence of it at once. A name found nowhere, or only in the key
  // itself, ends the rounds: the value keeps the rest as it stands.
  base::Result<std::string> interpolate(const std::string& section,
                                        const std::string& key,
                                        const Entry& entry) const {
    std::string value = entry.value;
    auto tooLong = [&](const std::string& text) -> base::Result<void> {
      if (text.size() > kMaxValueBytes) {
        return base::ErrorAt(entry.line,
                             "the value of \"" + key + "\" grows beyond " +
                                 std::to_string(kMaxValueBytes >> 20) +
                                 " MiB through %(name)s references");
      }
      return {};
    };
    for (int round = 0; round < kMaxInterpolationRounds; ++round) {
      const std::optional<std::string> name = firstReference(value);
      if (!name) {
        break;
      }
      const std::string* replacement = lookup(section, key, *name);
      if (replacement == nullptr) {
        break;
      }
      const std::string ref = "%(" + *name + ")s";
      std::string next;
      size_t from = 0;
      for (size_t at = value.find(ref, from); at != std::string::npos;
           at = value.find(ref, from)) {
        next.append(value, from, at - from);
        next += *replacement;
        from = at + ref.size();
        TAVRIN_TRY(tooLong(next));
      }
      next.append(value, from, std::string::npos);
      TAVRIN_TRY(tooLong(next));
      work_bytes_ += next.size();
      if (work_bytes_ > kMaxWorkBytes) {
        return base::ErrorAt(entry.line,
                             "%(name)s references produce more than " +
                                 std::to_string(kMaxWorkBytes >> 20) +
                                 " MiB of text in all");
      }
      value = std::move(next);
    }
    return value;
  }

  // Moves the values into the tree.
  Table buildTree() {
    Table root;
    for (const auto& section : order_) {
      if (section->first == kDefaultSection && !default_declared_) {
        continue;
      }
      Table* table = &root;
      for (const std::string& part : base::SplitDots(section->first)) {
        Value& v = (*table)[base::LowerAscii(part)];
        if (!v.is_table()) {
          v = Value::MakeTable();
        }
        table = &v.as_table();
      }
    }
    for (const auto& section : order_) {
      if (section->first == kDefaultSection && !default_declared_) {
        continue;
      }
      Table* table = &root;
      for (const std::string& part : base::SplitDots(section->first)) {
        table = &(*table)[base::LowerAscii(part)].as_table();
      }
      for (auto& [key, entry] : section->second.keys) {
        auto [it, inserted] = table->try_emplace(key);
        if (inserted || !it->second.is_table()) {
          it->second = Value::String(std::move(entry.value));
        }
      }
    }
    return root;
  }

  std::map<std::string, Section> sections_;
  // The sections in the order they first appear.
  std::vector<std::map<std::string, Section>::iterator> order_;
  bool default_declared_ =
      false;  // a [DEFAULT] header, or a key before any header
  mutable size_t work_bytes_ = 0;
};

}  // namespace

base::Result<Table> ParseIni(std::string_view text) {
  return IniParser().Parse(text);
}

}  // namespace reader
