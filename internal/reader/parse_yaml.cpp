// YAML on libyaml's event parser. The library scans and parses; this file
// builds the key tree from the events with the core schema's scalar rules, and
// bounds what a document may cost: nesting depth, and the size of the tree
// that aliases may copy parts of.
//
// The library reads YAML 1.1. Where it lets through or misreads a text that
// YAML 1.2 refuses or reads otherwise, and that matters for a configuration,
// this file checks the text itself: a comment glued to a scalar, a quoted
// scalar or flow collection that goes on at too small an indentation, an
// anchor name it would cut short, `?x` in a flow collection, directives
// inside an open document (Builder's checks); and it reads a pair of
// surrogate escapes as one character (rewriteSurrogatePairs). What it still
// does otherwise is listed in yaml_suite_test.cpp.

#include <yaml.h>

#include <algorithm>
#include <charconv>  // std::from_chars
#include <cstdio>    // std::snprintf
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 1000;

// What the tree may cost, in bytes by estimate: every value counts for the
// room it takes in its list or table, a key for its place in the table, text
// for its length. Measured, a tree at the limit takes under 300 MiB (a list
// grows by doubling); a mapping of short keys and values fits about 800,000
// entries.
constexpr size_t kValueCost = 160;
constexpr size_t kKeyCost = 64;
constexpr size_t kMaxTreeCost = size_t{192} << 20;

constexpr std::string_view kTagPrefix = "tag:yaml.org,2002:";

bool allOf(std::string_view s, bool (*pred)(char)) {
  if (s.empty()) {
    return false;
  }
  for (char c : s) {
    if (!pred(c)) {
      return false;
    }
  }
  return true;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isOctal(char c) {
  return c >= '0' && c <= '7';
}
bool isHex(char c) {
  return base::HexDigitValue(c) >= 0;
}

std::optional<int64_t> parseInt(std::string_view s, int base) {
  int64_t v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  return v;
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool isDecimalFloat(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    ++i;
  }
  const size_t int_start = i;
  while (i < s.size() && isDigit(s[i])) {
    ++i;
  }
  const bool int_digits = i > int_start;
  size_t frac_digits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      ++i, ++frac_digits;
    }
  }
  if (!int_digits && frac_digits == 0) {
    return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
      ++i;
    }
    if (!allOf(s.substr(i), isDigit)) {
      return false;
    }
    i = s.size();
  }
  return i == s.size();
}

std::optional<Value> parseFloat(std::string_view s) {
  if (s == ".inf" || s == ".Inf" || s == ".INF" || s == "+.inf" ||
      s == "+.Inf" || s == "+.INF") {
    return Value::Float(std::numeric_limits<double>::infinity());
  }
  if (s == "-.inf" || s == "-.Inf" || s == "-.INF") {
    return Value::Float(-std::numeric_limits<double>::infinity());
  }
  if (s == ".nan" || s == ".NaN" || s == ".NAN") {
    return Value::Float(std::numeric_limits<double>::quiet_NaN());
  }
  if (!isDecimalFloat(s)) {
    return std::nullopt;
  }
  std::string_view digits = s;
  if (!digits.empty() && digits[0] == '+') {
    digits.remove_prefix(1);
  }
  double d = 0;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), d);
  if (res.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity or zero, with its sign.
    const bool negative = digits[0] == '-';
    const bool tiny = digits.find_first_of("eE") != std::string_view::npos &&
                      digits[digits.find_first_of("eE") + 1] == '-';
    d = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return Value::Float(negative ? -d : d);
  }
  if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return Value::Float(d);
}

std::optional<Value> parseInteger(std::string_view s) {
  if (s.size() > 2 && s[0] == '0' && s[1] == 'o' &&
      allOf(s.substr(2), isOctal)) {
    auto v = parseInt(s.substr(2), 8);
    return v ? std::optional<Value>(Value::Int(*v)) : std::nullopt;
  }
  if (s.size() > 2 && s[0] == '0' && s[1] == 'x' && allOf(s.substr(2), isHex)) {
    auto v = parseInt(s.substr(2), 16);
    return v ? std::optional<Value>(Value::Int(*v)) : std::nullopt;
  }
  std::string_view digits = s;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    digits.remove_prefix(1);
  }
  if (!allOf(digits, isDigit)) {
    return std::nullopt;
  }
  std::string_view unsigned_part = s[0] == '+' ? s.substr(1) : s;
  if (auto v = parseInt(unsigned_part, 10)) {
    return Value::Int(*v);
  }
  // Too large for a 64-bit integer: a float, like any other decimal number.
  return parseFloat(s);
}

std::optional<Value> parseBool(std::string_view s) {
  if (s == "true" || s == "True" || s == "TRUE") {
    return Value::Bool(true);
  }
  if (s == "false" || s == "False" || s == "FALSE") {
    return Value::Bool(false);
  }
  return std::nullopt;
}

bool isNull(std::string_view s) {
  return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
}

// A plain scalar by the core schema: null, bool, int, float, else text.
Value resolvePlain(const std::string& s) {
  if (isNull(s)) {
    return Value();
  }
  if (auto b = parseBool(s)) {
    return *b;
  }
  if (auto i = parseInteger(s)) {
    return *i;
  }
  if (auto f = parseFloat(s)) {
    return *f;
  }
  return Value::String(s);
}

std::optional<std::string> decodeBase64(std::string_view s) {
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    int v;
    if (c >= 'A' && c <= 'Z') {
      v = c - 'A';
    } else if (c >= 'a' && c <= 'z') {
      v = c - 'a' + 26;
    } else if (c >= '0' && c <= '9') {
      v = c - '0' + 52;
    } else if (c == '+') {
      v = 62;
    } else if (c == '/') {
      v = 63;
    } else if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      continue;
    } else {
      return std::nullopt;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// A mark counts lines and columns from 0, the reader's messages from 1.
std::string where(const yaml_mark_t& mark) {
  return base::LineColumn(mark.line + 1, mark.column + 1);
}

base::Error errorAt(const yaml_mark_t& mark, std::string_view message) {
  return base::ErrorAt(mark.line + 1, mark.column + 1, message);
}

size_t utf8Width(unsigned char lead) {
  if (lead < 0xC0) {
    return 1;
  }
  if (lead < 0xE0) {
    return 2;
  }
  return lead < 0xF0 ? 3 : 4;
}

// The value of the four hex digits of a `\uXXXX` escape at `at`, if there
// is one.
std::optional<unsigned> escapeU4(std::string_view s, size_t at) {
  if (at + 6 > s.size() || s[at] != '\\' || s[at + 1] != 'u') {
    return std::nullopt;
  }
  unsigned v = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const int digit = base::HexDigitValue(s[i]);
    if (digit < 0) {
      return std::nullopt;
    }
    v = v * 16 + static_cast<unsigned>(digit);
  }
  return v;
}

// The text the library reads, and how its marks map back to the text as
// written. The library counts characters where this file needs bytes, and a
// rewritten escape moves what follows it on its line.
class Source {
 public:
  explicit Source(std::string_view text) : text_(text) {
    // The library skips a byte-order mark, and reads UTF-16 as such: its
    // marks then count characters of another text, so the checks that look
    // at bytes stand aside.
    base_ = base::BomLength(text_);
    utf8_ =
        !(text_.substr(0, 2) == "\xFE\xFF" || text_.substr(0, 2) == "\xFF\xFE");
  }

  std::string_view text() const { return text_; }
  bool utf8() const { return utf8_; }

  // Uses `rewritten` in place of the text; each entry of `moves` is the line
  // and column (in the rewritten text) after which the line is shorter by
  // `shrink` characters than it was written.
  void Rewrite(std::string rewritten,
               std::vector<std::pair<size_t, size_t>> moves, size_t shrink) {
    owned_ = std::move(rewritten);
    text_ = owned_;
    moves_ = std::move(moves);
    shrink_ = shrink;
    chars_ = 0;
    byte_ = base_;
  }

  // The mark as it is in the text as written.
  yaml_mark_t Fix(yaml_mark_t mark) const {
    auto it = std::lower_bound(moves_.begin(), moves_.end(),
                               std::make_pair(mark.line, size_t{0}));
    for (; it != moves_.end() && it->first == mark.line &&
           it->second <= mark.column;
         ++it) {
      mark.column += shrink_;
    }
    return mark;
  }

  // The byte offset of the character the library's index counts; walks
  // from the last one asked for, so that marks asked for in order cost one
  // pass over the text.
  size_t Byte(size_t index) {
    while (chars_ > index && byte_ > base_) {
      --byte_;
      while (byte_ > base_ &&
             (static_cast<unsigned char>(text_[byte_]) & 0xC0) == 0x80) {
        --byte_;
      }
      --chars_;
    }
    while (chars_ < index && byte_ < text_.size()) {
      byte_ += utf8Width(static_cast<unsigned char>(text_[byte_]));
      ++chars_;
    }
    return std::min(byte_, text_.size());
  }

  // Spaces at the start of the line that holds byte `at`; `blank` tells
  // whether the line holds nothing else but white space and a comment.
  size_t Indent(size_t at, bool* blank) const {
    size_t start = at;
    while (start > 0 && text_[start - 1] != '\n' && text_[start - 1] != '\r') {
      --start;
    }
    size_t i = start;
    while (i < text_.size() && text_[i] == ' ') {
      ++i;
    }
    size_t j = i;
    while (j < text_.size() && text_[j] == '\t') {
      ++j;
    }
    *blank = j >= text_.size() || text_[j] == '\n' || text_[j] == '\r' ||
             text_[j] == '#';
    return i - start;
  }

 private:
  std::string_view text_;
  std::string owned_;
  std::vector<std::pair<size_t, size_t>> moves_;
  size_t shrink_ = 0;
  size_t base_ = 0;
  bool utf8_ = true;
  size_t chars_ = 0;
  size_t byte_ = 0;
};

// The library's own error: where it found the problem, and what it was
// reading then. A token that is malformed is shown where it starts (an
// unclosed quote at the quote); a misplaced one where it stands, with the
// collection it breaks.
base::Error libraryError(const yaml_parser_t& parser, const Source& source) {
  if (parser.error == YAML_MEMORY_ERROR) {
    return base::Error::Msg("out of memory");
  }
  const std::string problem =
      parser.problem != nullptr ? parser.problem : "cannot read the text";
  if (parser.context == nullptr) {
    return errorAt(source.Fix(parser.problem_mark), problem);
  }
  const std::string context = parser.context;
  if (context.rfind("while scanning", 0) == 0) {
    return errorAt(source.Fix(parser.context_mark), problem + " " + context);
  }
  return errorAt(source.Fix(parser.problem_mark),
                 problem + " " + context + " that starts at " +
                     where(source.Fix(parser.context_mark)));
}

// JSON writers escape a character beyond U+FFFF as a pair of UTF-16
// surrogates, `\ud83d\ude00`, which YAML reads as that one character; the
// library refuses each half. Where the text holds such a pair inside a
// double-quoted scalar, the pair becomes the escape `\U0001f600`.
//
// The scalars are found by the library's own scanner, on a copy whose
// surrogate escapes are made harmless; they are letters in a word either
// way, so the copy's tokens stand where the text's do.
void rewriteSurrogatePairs(Source& source) {
  const std::string_view text = source.text();
  if (!source.utf8() || text.find("\\u") == std::string_view::npos) {
    return;
  }
  std::string copy(text);
  bool any = false;
  for (size_t at = copy.find("\\u"); at != std::string::npos;
       at = copy.find("\\u", at + 2)) {
    if (auto v = escapeU4(copy, at); v && *v >= 0xD800 && *v <= 0xDFFF) {
      copy[at + 2] = 'E';  // \uD83D -> \uE83D
      any = true;
    }
  }
  if (!any) {
    return;
  }
  std::vector<std::pair<size_t, size_t>> scalars;  // byte ranges
  {
    Source positions(copy);
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(
        &parser, reinterpret_cast<const unsigned char*>(copy.data()),
        copy.size());
    for (;;) {
      yaml_token_t token;
      if (yaml_parser_scan(&parser, &token) == 0) {
        break;  // the real parse reports it
      }
      const yaml_token_type_t type = token.type;
      if (type == YAML_SCALAR_TOKEN &&
          token.data.scalar.style == YAML_DOUBLE_QUOTED_SCALAR_STYLE) {
        const size_t from = positions.Byte(token.start_mark.index);
        const size_t to = positions.Byte(token.end_mark.index);
        scalars.emplace_back(from, to);
      }
      yaml_token_delete(&token);
      if (type == YAML_STREAM_END_TOKEN) {
        break;
      }
    }
    yaml_parser_delete(&parser);
  }
  std::string out;
  out.reserve(text.size());
  std::vector<std::pair<size_t, size_t>> moves;
  size_t line = 0, column = 0;  // where `out` ends, as the library counts
  size_t done = 0;
  auto copyTo = [&](size_t end) {
    for (size_t i = done; i < end; ++i) {
      const char c = text[i];
      out += c;
      if (c == '\n' ||
          (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
        ++line, column = 0;
      } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        ++column;
      }
    }
    done = end;
  };
  for (const auto& [from, to] : scalars) {
    for (size_t i = from + 1; i + 1 < to; ++i) {
      if (text[i] != '\\') {
        continue;
      }
      const auto high = escapeU4(text, i);
      const auto low = escapeU4(text, i + 6);
      if (high && low && *high >= 0xD800 && *high <= 0xDBFF && *low >= 0xDC00 &&
          *low <= 0xDFFF && i + 12 <= to) {
        copyTo(i);
        const unsigned cp =
            0x10000 + ((*high - 0xD800) << 10) + (*low - 0xDC00);
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\U%08X", cp);
        out += buf;
        column += 10;
        moves.emplace_back(line, column);
        done = i + 12;
        i += 11;
      } else {
        ++i;  // the escaped character, whatever it is
      }
    }
  }
  if (moves.empty()) {
    return;
  }
  copyTo(text.size());
  source.Rewrite(std::move(out), std::move(moves), 2);
}

// One event at a time; the event is freed when the next one is read and
// when the reader goes.
class EventReader {
 public:
  explicit EventReader(const Source& source) : source_(source) {
    yaml_parser_initialize(&parser_);
    yaml_parser_set_input_string(
        &parser_, reinterpret_cast<const unsigned char*>(source.text().data()),
        source.text().size());
  }
  ~EventReader() {
    if (have_event_) {
      yaml_event_delete(&event_);
    }
    yaml_parser_delete(&parser_);
  }
  EventReader(const EventReader&) = delete;
  EventReader& operator=(const EventReader&) = delete;

  base::Result<const yaml_event_t*> Next() {
    if (have_event_) {
      yaml_event_delete(&event_);
      have_event_ = false;
    }
    if (yaml_parser_parse(&parser_, &event_) == 0) {
      return libraryError(parser_, source_);
    }
    have_event_ = true;
    return &event_;
  }

 private:
  const Source& source_;
  yaml_parser_t parser_;
  yaml_event_t event_;
  bool have_event_ = false;
};

std::string text(const yaml_char_t* s) {
  return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : "";
}

// A finished node on its way to its parent.
struct Node {
  Value value;
  yaml_mark_t mark;
  // A scalar's text as written (a key is its text, not its value); whether
  // it is a plain, untagged scalar.
  bool is_scalar = false;
  bool plain = false;
  std::string scalar;
  int height = 0;   // levels of nesting within the value
  size_t cost = 0;  // its share of kMaxTreeCost
};

struct Anchor {
  bool complete = false;
  yaml_mark_t mark;
  Node node;
};

bool isMergeKey(const Node& key, const std::string& tag) {
  return key.is_scalar && key.scalar == "<<" &&
         (key.plain || tag == "tag:yaml.org,2002:merge");
}

// Builds the first document's tree from the events; later documents are read
// to the end, so that the whole text is checked, but build nothing.
class Builder {
 public:
  explicit Builder(Source& source) : source_(source), events_(source) {}

  base::Result<Table> Build() {
    bool first_document = true;
    std::optional<Node> root;
    for (;;) {
      TAVRIN_TRY_ASSIGN(const yaml_event_t* event, events_.Next());
      const yaml_event_t& e = *event;
      switch (e.type) {
        case YAML_STREAM_END_EVENT:
          return rootTable(root);
        case YAML_DOCUMENT_START_EVENT:
          TAVRIN_TRY(checkDirectives(e));
          anchors_.clear();
          break;
        case YAML_DOCUMENT_END_EVENT:
          first_document = false;
          open_ended_ = e.data.document_end.implicit != 0;
          break;
        case YAML_SCALAR_EVENT: {
          TAVRIN_TRY_ASSIGN(Node node, scalar(e, first_document));
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        case YAML_ALIAS_EVENT: {
          TAVRIN_TRY_ASSIGN(Node node, alias(e, first_document));
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        case YAML_SEQUENCE_START_EVENT:
        case YAML_MAPPING_START_EVENT: {
          const bool is_map = e.type == YAML_MAPPING_START_EVENT;
          TAVRIN_TRY(open(e, is_map, first_document));
          break;
        }
        case YAML_SEQUENCE_END_EVENT:
        case YAML_MAPPING_END_EVENT: {
          TAVRIN_TRY_ASSIGN(Node node, close(e));
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        default:
          break;
      }
    }
  }

 private:
  struct Frame {
    bool is_map = false;
    bool flow = false;
    bool build = true;  // false in later documents: only checked
    yaml_mark_t mark;
    // The column of a block collection's entries, once known.
    std::optional<size_t> indent;
    std::string anchor;
    List items;
    Table members;
    // The key read and waiting for its value.
    bool have_key = false;
    bool key_is_merge = false;
    std::string key;
    std::vector<Node> merges;
    int height = 0;
    size_t cost = kValueCost;
  };

  // --- What the library lets through, checked against the text ---

  // The first entry of a block mapping gives its column; so does the first
  // '-' of a block list, unless a tag or anchor stands before it.
  void noteEntry(const yaml_mark_t& mark) {
    if (frames_.empty()) {
      return;
    }
    Frame& f = frames_.back();
    if (!f.flow && !f.indent) {
      f.indent =
          f.is_map ? mark.column : (mark.column >= 2 ? mark.column - 2 : 0);
    }
  }

  bool inFlow() const { return !frames_.empty() && frames_.back().flow; }

  // The column a line inside a node must pass: that of the block collection
  // the node is in; none at the top level.
  std::optional<size_t> blockIndent() const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
      if (!it->flow) {
        return it->indent ? it->indent : std::optional<size_t>(it->mark.column);
      }
    }
    return std::nullopt;
  }

  // Every line after the first of [from, to) that holds more than white space
  // and a comment (or, with `closers`, more than closing brackets) is indented
  // beyond the block collection around it.
  base::Result<void> checkLines(const yaml_mark_t& from, const yaml_mark_t& to,
                                bool closers, const char* what) {
    if (!source_.utf8() || to.line == from.line) {
      return {};
    }
    const std::optional<size_t> indent = blockIndent();
    if (!indent) {
      return {};
    }
    const std::string_view text = source_.text();
    const size_t begin = source_.Byte(from.index);
    const size_t end = source_.Byte(to.index);
    size_t line = from.line;
    for (size_t i = begin; i < end; ++i) {
      if (text[i] != '\n' && text[i] != '\r') {
        continue;
      }
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      }
      ++line;
      bool blank = false;
      const size_t spaces = source_.Indent(i + 1, &blank);
      if (blank || i + 1 >= end) {
        continue;
      }
      const char first = text[i + 1 + spaces];
      if (closers && (first == ']' || first == '}')) {
        continue;
      }
      if (spaces <= *indent) {
        yaml_mark_t at = from;
        at.line = line;
        at.column = spaces;
        return err(at, std::string(what) +
                           " goes on at a line indented no more than the "
                           "collection it is in");
      }
    }
    return {};
  }

  // A flow collection written in a block one: its lines are indented
  // beyond that block collection. A line of closing brackets alone may
  // stand at its column, as JSON is often written.
  base::Result<void> checkFlowLines(const yaml_event_t& e) {
    const Frame& f = frames_.back();
    if (!f.flow || frames_.size() < 2 || frames_[frames_.size() - 2].flow) {
      return {};
    }
    return checkLines(f.mark, e.end_mark, true,
                      f.is_map ? "a flow mapping" : "a flow list");
  }

  base::Result<void> checkScalar(const yaml_event_t& e) {
    if (auto ok = checkAnchor(e.start_mark, e.data.scalar.anchor); !ok) {
      return ok;
    }
    noteEntry(e.start_mark);
    if (!source_.utf8()) {
      return {};
    }
    const std::string_view text = source_.text();
    const yaml_scalar_style_t style = e.data.scalar.style;
    if (style == YAML_SINGLE_QUOTED_SCALAR_STYLE ||
        style == YAML_DOUBLE_QUOTED_SCALAR_STYLE) {
      // The library takes `"x"#c` for a scalar and a comment.
      const size_t after = source_.Byte(e.end_mark.index);
      if (after < text.size() && text[after] == '#') {
        return err(e.end_mark, "a comment needs white space before its '#'");
      }
      if (!inFlow()) {
        return checkLines(e.start_mark, e.end_mark, false, "a quoted scalar");
      }
    }
    if (style == YAML_LITERAL_SCALAR_STYLE ||
        style == YAML_FOLDED_SCALAR_STYLE) {
      // The header `|`, `>+`, `|2-`...: a comment after it needs a space.
      size_t i = source_.Byte(e.start_mark.index);
      while (i < text.size() && (text[i] == '&' || text[i] == '!')) {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' &&
               text[i] != '\n' && text[i] != '\r') {
          ++i;
        }
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
          ++i;
        }
      }
      if (i < text.size() && (text[i] == '|' || text[i] == '>')) {
        ++i;
        while (i < text.size() &&
               (isDigit(text[i]) || text[i] == '+' || text[i] == '-')) {
          ++i;
        }
        if (i < text.size() && text[i] == '#') {
          return err(e.start_mark,
                     "a comment needs white space before its '#'");
        }
      }
    }
    if (style == YAML_PLAIN_SCALAR_STYLE && inFlow()) {
      // In a flow collection the library takes `?x` for the key `x`; YAML
      // reads the plain scalar "?x".
      const size_t at = source_.Byte(e.start_mark.index);
      if (at > 0 && text[at - 1] == '?' && e.data.scalar.anchor == nullptr &&
          e.data.scalar.tag == nullptr) {
        yaml_mark_t mark = e.start_mark;
        mark.column = mark.column > 0 ? mark.column - 1 : 0;
        return err(mark,
                   "a plain scalar that starts with '?' in a flow collection "
                   "needs quotes");
      }
    }
    return {};
  }

  // The library ends an anchor's name at the first character that is not a
  // letter, digit, '-' or '_', and reads what follows as the node: `&a:b c`
  // gives the value ":b c". YAML takes such characters into the name.
  base::Result<void> checkAnchor(const yaml_mark_t& mark,
                                 const yaml_char_t* anchor) {
    if (anchor == nullptr || !source_.utf8()) {
      return {};
    }
    const std::string name = "&" + text(anchor);
    const std::string_view source = source_.text();
    const size_t from = source_.Byte(mark.index);
    size_t at = source.find(name, from);
    if (at == std::string_view::npos) {
      return {};
    }
    at += name.size();
    if (at < source.size() &&
        std::string_view("?:%@`").find(source[at]) != std::string_view::npos) {
      return err(mark, "the anchor name " + name + source[at] +
                           "... holds a character this reader does not take "
                           "in an anchor name");
    }
    return {};
  }

  // Directives open a document; after one that ended without "...", YAML
  // reads them as more of that document's text.
  base::Result<void> checkDirectives(const yaml_event_t& e) {
    const bool directives =
        e.data.document_start.version_directive != nullptr ||
        e.data.document_start.tag_directives.start !=
            e.data.document_start.tag_directives.end;
    const bool after_open_document = documents_ > 0 && open_ended_;
    ++documents_;
    if (directives && after_open_document) {
      return err(e.start_mark,
                 "a directive after a document needs \"...\" to end that "
                 "document first");
    }
    return {};
  }

  base::Result<Table> rootTable(std::optional<Node>& root) const {
    if (!root || (root->is_scalar && root->value.is_null())) {
      return Table();
    }
    if (root->value.is_table()) {
      return std::move(root->value.as_table());
    }
    return err(root->mark,
               std::string("the top level of the document is a ") +
                   (root->value.is_list() ? "list" : "single value") +
                   ", not a mapping");
  }

  base::Result<void> charge(size_t cost, const yaml_mark_t& mark,
                            bool aliased) {
    total_cost_ += cost;
    aliased_ = aliased_ || aliased;
    if (total_cost_ > kMaxTreeCost) {
      return err(mark, aliased_ ? "the document expands to too many values "
                                  "(excessive aliasing)"
                                : "the document holds too many values");
    }
    return {};
  }

  bool building() const { return frames_.empty() || frames_.back().build; }

  base::Result<Node> scalar(const yaml_event_t& e, bool first_document) {
    Node node;
    node.mark = e.start_mark;
    node.is_scalar = true;
    node.scalar.assign(reinterpret_cast<const char*>(e.data.scalar.value),
                       e.data.scalar.length);
    const std::string tag = text(e.data.scalar.tag);
    node.plain = tag.empty() && e.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
    TAVRIN_TRY(checkScalar(e));
    if (first_document) {
      TAVRIN_TRY_ASSIGN(node.value, resolve(node, tag));
      const bool is_key =
          !frames_.empty() && frames_.back().is_map && !frames_.back().have_key;
      node.cost = (is_key ? kKeyCost : kValueCost) + node.scalar.size();
      TAVRIN_TRY(charge(node.cost, node.mark, false));
    }
    remember(e.data.scalar.anchor, node);
    tags_.push_back(tag);
    return node;
  }

  base::Result<Value> resolve(const Node& node, const std::string& tag) {
    const std::string& s = node.scalar;
    if (node.plain) {
      return resolvePlain(s);
    }
    if (tag.rfind(kTagPrefix, 0) != 0) {
      // Quoted, a block scalar, "!" or a tag of the document's own: the
      // text as written.
      return Value::String(s);
    }
    const std::string_view type =
        std::string_view(tag).substr(kTagPrefix.size());
    std::optional<Value> v;
    if (type == "str") {
      v = Value::String(s);
    } else if (type == "int") {
      v = parseInteger(s);
    } else if (type == "float") {
      v = parseFloat(s);
      if (!v) {
        if (auto i = parseInteger(s)) {
          v = Value::Float(i->kind() == Value::Kind::kInt
                               ? static_cast<double>(i->as_int())
                               : i->as_float());
        }
      }
    } else if (type == "bool") {
      v = parseBool(s);
    } else if (type == "null") {
      if (isNull(s)) {
        v = Value();
      }
    } else if (type == "binary") {
      if (auto bytes = decodeBase64(s)) {
        v = Value::String(std::move(*bytes));
      }
    } else {
      v = Value::String(s);
    }
    if (!v) {
      return err(node.mark,
                 "cannot read \"" + s + "\" as !!" + std::string(type));
    }
    return std::move(*v);
  }

  base::Result<Node> alias(const yaml_event_t& e, bool first_document) {
    noteEntry(e.start_mark);
    const std::string name = text(e.data.alias.anchor);
    auto it = anchors_.find(name);
    if (it == anchors_.end()) {
      return err(e.start_mark,
                 "the alias *" + name + " refers to no anchor before it");
    }
    const Anchor& anchor = it->second;
    if (!anchor.complete) {
      // An alias inside its own anchor's node: endless nesting.
      return err(anchor.mark, "nesting is deeper than " +
                                  std::to_string(kMaxDepth) + " levels");
    }
    tags_.push_back("");
    if (!first_document) {
      return Node{Value(),
                  e.start_mark,
                  anchor.node.is_scalar,
                  anchor.node.plain,
                  anchor.node.scalar,
                  0,
                  0};
    }
    if (depth() + anchor.node.height > kMaxDepth) {
      return err(e.start_mark, "nesting is deeper than " +
                                   std::to_string(kMaxDepth) + " levels");
    }
    TAVRIN_TRY(charge(anchor.node.cost, e.start_mark, true));
    Node node = anchor.node;
    node.mark = e.start_mark;
    return node;
  }

  int depth() const { return static_cast<int>(frames_.size()); }

  // Keeps a copy of an anchored node for the aliases that may follow; the
  // copy counts against the tree's cost like any other.
  void remember(const yaml_char_t* anchor, const Node& node) {
    if (anchor == nullptr) {
      return;
    }
    Anchor& a = anchors_[text(anchor)];
    a.complete = true;
    a.mark = node.mark;
    a.node = node;
  }

  base::Result<void> open(const yaml_event_t& e, bool is_map,
                          bool first_document) {
    if (depth() >= kMaxDepth) {
      return err(e.start_mark, "nesting is deeper than " +
                                   std::to_string(kMaxDepth) + " levels");
    }
    TAVRIN_TRY(checkAnchor(e.start_mark, is_map
                                             ? e.data.mapping_start.anchor
                                             : e.data.sequence_start.anchor));
    noteEntry(e.start_mark);
    Frame f;
    f.is_map = is_map;
    f.flow = is_map ? e.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE
                    : e.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
    f.build = first_document;
    f.mark = e.start_mark;
    const bool bare = (is_map ? e.data.mapping_start.anchor == nullptr &&
                                    e.data.mapping_start.tag == nullptr
                              : e.data.sequence_start.anchor == nullptr &&
                                    e.data.sequence_start.tag == nullptr);
    if (!f.flow && !is_map && bare) {
      f.indent = e.start_mark.column;  // at the first '-'
    }
    const yaml_char_t* anchor =
        is_map ? e.data.mapping_start.anchor : e.data.sequence_start.anchor;
    if (anchor != nullptr) {
      f.anchor = text(anchor);
      Anchor& a = anchors_[f.anchor];
      a.complete = false;
      a.mark = e.start_mark;
    }
    tags_.push_back(
        text(is_map ? e.data.mapping_start.tag : e.data.sequence_start.tag));
    frames_.push_back(std::move(f));
    if (first_document) {
      return charge(kValueCost, e.start_mark, false);
    }
    return {};
  }

  base::Result<Node> close(const yaml_event_t& e) {
    TAVRIN_TRY(checkFlowLines(e));
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    Node node;
    node.mark = f.mark;
    node.height = f.height;
    node.cost = f.cost;
    if (f.build) {
      if (f.is_map) {
        TAVRIN_TRY(merge(f));
        node.value = Value::MakeTable(std::move(f.members));
      } else {
        f.items.shrink_to_fit();
        node.value = Value::MakeList(std::move(f.items));
      }
    }
    if (!f.anchor.empty()) {
      Anchor& a = anchors_[f.anchor];
      a.complete = true;
      a.mark = node.mark;
      if (f.build) {
        TAVRIN_TRY(charge(node.cost, node.mark, false));
        a.node = node;
      }
    }
    return node;
  }

  // Merged mappings fill in what the mapping does not set itself; among
  // several, the first one listed wins.
  base::Result<void> merge(Frame& f) const {
    for (const Node& m : f.merges) {
      std::vector<const Value*> sources;
      if (m.value.is_list()) {
        for (const Value& item : m.value.as_list()) {
          sources.push_back(&item);
        }
      } else {
        sources.push_back(&m.value);
      }
      for (const Value* source : sources) {
        if (!source->is_table()) {
          return err(m.mark,
                     "a merge key (<<) needs a mapping or a list of mappings");
        }
        for (const auto& [k, member] : source->as_table()) {
          f.members.emplace(k, member);
        }
      }
    }
    return {};
  }

  // Hands a finished node to the collection it belongs to, or makes it the
  // document's root.
  base::Result<void> deliver(Node node, std::optional<Node>& root) {
    const std::string tag = std::move(tags_.back());
    tags_.pop_back();
    if (frames_.empty()) {
      if (!root) {
        root = std::move(node);
      }
      return {};
    }
    Frame& f = frames_.back();
    f.height = std::max(f.height, node.height + 1);
    f.cost += node.cost;
    if (!f.is_map) {
      if (f.build) {
        f.items.push_back(std::move(node.value));
      }
      return {};
    }
    if (!f.have_key) {
      if (!node.is_scalar) {
        return err(node.mark, "a mapping key must be a single value");
      }
      f.have_key = true;
      f.key_is_merge = isMergeKey(node, tag);
      // A null key (`: x`, `~: x`) is the empty name.
      f.key = node.plain && isNull(node.scalar) ? "" : std::move(node.scalar);
      if (f.build && !f.key_is_merge && f.members.count(f.key) != 0) {
        return err(node.mark, "mapping key \"" + f.key + "\" already defined");
      }
      return {};
    }
    f.have_key = false;
    if (!f.build) {
      return {};
    }
    if (f.key_is_merge) {
      f.merges.push_back(std::move(node));
    } else {
      f.members.emplace(std::move(f.key), std::move(node.value));
    }
    return {};
  }

  base::Error err(const yaml_mark_t& mark, const std::string& message) const {
    return errorAt(source_.Fix(mark), message);
  }

  Source& source_;
  EventReader events_;
  std::vector<Frame> frames_;
  std::vector<std::string> tags_;  // of the nodes open or being delivered
  std::map<std::string, Anchor> anchors_;
  size_t total_cost_ = 0;
  bool aliased_ = false;
  int documents_ = 0;
  bool open_ended_ = false;  // the last document ended without "..."
};

}  // namespace

base::Result<Table> ParseYaml(std::string_view text) {
  Source source(text);
  rewriteSurrogatePairs(source);
  Builder builder(source);
  return builder.Build();
}

}  // namespace reader
