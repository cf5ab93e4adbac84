// YAML as YAML 1.2 reads it, on libfyaml's event parser. The library scans
// and parses; this file builds the key tree from the events with the core
// schema's scalar rules, and bounds what a document may cost: nesting depth,
// and the size of the tree that aliases may copy parts of. The text of each
// scalar is read from what is written between the marks the library gives
// (yaml_scalar.hpp): the library's own reading of it goes wrong on escapes,
// folding and chomping, and may hand over bytes the text never held.
//
// Where the library is laxer than YAML 1.2, this file checks the text
// itself: bytes that are not UTF-8 and raw control characters
// (checkCharacters), byte-order marks inside a document (Builder::passBoms),
// directives not followed by "---" (Builder::checkNoDirective), and implicit
// keys longer than 1024 characters (Builder::checkImplicitKey). The library
// reads "%YAML 1.1" as YAML 1.1; it is given "%YAML 1.2" instead (asYaml12).
// A text in UTF-16, known by its byte-order mark, is read as the same text
// in UTF-8. What tavrin refuses on purpose is listed in yaml_suite_test.cpp.

#include <libfyaml.h>

#include <algorithm>
#include <charconv>  // std::from_chars
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"
#include "reader/yaml_scalar.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 1000;

// What the tree may cost, in bytes as the allocator hands them out (glibc's:
// blocks of 16 bytes, 8 of them its own, 32 at least). Every value takes
// its 16 bytes in its list or in its table's entry, and what it owns
// besides: a text longer than 14 bytes its string, a list or a table its
// own. An entry of a table adds its node of the map, which holds the key (a
// key longer than 15 bytes owns its text besides). An alias costs what it
// copies, an anchor the copy it keeps, a merge key (<<) the copy of what it
// merges for as long as the mapping it merges is held. At the limit a load
// takes under 64 MiB at its peak and well under a second (bench/load.sh): a
// mapping aliased over and over fits some 500,000 entries of short keys.
constexpr size_t kSlotCost = 16;
constexpr size_t kEntryCost = 80;
constexpr size_t kStringCost = 48;
constexpr size_t kListCost = 32;
constexpr size_t kTableCost = 64;
constexpr size_t kMaxTreeCost = size_t{48} << 20;

// The block the allocator hands out for `n` bytes.
size_t allocated(size_t n) {
  return std::max<size_t>(32, (n + 8 + 15) / 16 * 16);
}

// A scalar value's cost; a text's own string holds 15 bytes.
size_t scalarCost(const Value& v) {
  const size_t size =
      v.kind() == Value::Kind::kString ? v.as_string().size() : 0;
  if (size <= 14) {
    return kSlotCost;
  }
  return kSlotCost + kStringCost + (size > 15 ? allocated(size + 1) : 0);
}

size_t keyCost(const std::string& key) {
  return kEntryCost + (key.size() > 15 ? allocated(key.size() + 1) : 0);
}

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

// Octal or hexadecimal digits too many for a 64-bit integer: the nearest
// double, infinity beyond a double's range.
Value bigUnsigned(std::string_view digits, int base) {
  std::string hex;
  if (base == 16) {
    hex = digits;
  } else {
    // Three bits a digit, regrouped from the right into four.
    std::string bits;
    for (char c : digits) {
      const int d = c - '0';
      bits += (d & 4) ? '1' : '0';
      bits += (d & 2) ? '1' : '0';
      bits += (d & 1) ? '1' : '0';
    }
    bits.insert(0, (4 - bits.size() % 4) % 4, '0');
    for (size_t i = 0; i < bits.size(); i += 4) {
      const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 +
                         (bits[i + 2] - '0') * 2 + (bits[i + 3] - '0');
      hex += "0123456789abcdef"[nibble];
    }
  }
  double d = 0;
  const auto res = std::from_chars(hex.data(), hex.data() + hex.size(), d,
                                   std::chars_format::hex);
  if (res.ec == std::errc::result_out_of_range) {
    d = std::numeric_limits<double>::infinity();
  }
  return Value::Float(d);
}

std::optional<Value> parseInteger(std::string_view s) {
  // Beyond 64 bits a float, as decimal digits are read.
  if (s.size() > 2 && s[0] == '0' && s[1] == 'o' &&
      allOf(s.substr(2), isOctal)) {
    auto v = parseInt(s.substr(2), 8);
    return v ? Value::Int(*v) : bigUnsigned(s.substr(2), 8);
  }
  if (s.size() > 2 && s[0] == '0' && s[1] == 'x' && allOf(s.substr(2), isHex)) {
    auto v = parseInt(s.substr(2), 16);
    return v ? Value::Int(*v) : bigUnsigned(s.substr(2), 16);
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

// The longest implicit key of a block mapping, in characters up to its ':'.
constexpr size_t kMaxImplicitKey = 1024;

// A place in the text: the byte offset, and the line and column (from 1;
// columns count characters) that messages show.
struct Mark {
  size_t byte = 0;
  long long line = 1;
  long long column = 1;
};

Mark markOf(const fy_mark& m) {
  return {m.input_pos, m.line + 1LL, m.column + 1LL};
}

base::Error errorAt(const Mark& mark, std::string_view message) {
  return base::ErrorAt(mark.line, mark.column, message);
}

// Lines and columns as the library counts them: a line ends at LF, CR LF or
// CR alone; NEL, LS and PS are characters of the line.
class Cursor {
 public:
  Cursor() = default;
  explicit Cursor(const Mark& from) : mark_(from) {}

  void Step(uint32_t c) {
    if (c == '\n' && after_cr_) {
      after_cr_ = false;
      return;
    }
    after_cr_ = c == '\r';
    if (c == '\n' || c == '\r') {
      ++mark_.line;
      mark_.column = 1;
    } else {
      ++mark_.column;
    }
  }
  const Mark& mark() const { return mark_; }

 private:
  Mark mark_;
  bool after_cr_ = false;
};

// YAML's printable characters: tab, the line breaks, printable ASCII, NEL,
// and the rest of Unicode but the C1 controls, surrogates, U+FFFE and U+FFFF.
bool printable(int32_t c) {
  return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0x7E) ||
         c == 0x85 || (c >= 0xA0 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A byte-order mark after the text's first character. YAML allows one inside
// quotes and where a document may begin (`prefix`): at the start of a line
// that goes on with "---", or of one before which nothing but blank lines,
// comments and other such marks stand since the text's start or a "..."
// line. The library reads one anywhere as a character of the text.
struct Bom {
  Mark mark;
  bool prefix = false;
};

// The library takes any byte: a control character goes into the value, and
// a byte that is not UTF-8 ends a scalar without an error. YAML allows
// neither anywhere in the text, comments included. The byte-order marks
// are collected in `boms`, for the builder to judge.
base::Result<void> checkCharacters(std::string_view text,
                                   std::vector<Bom>& boms) {
  Cursor cursor;
  for (size_t i = base::BomLength(text); i < text.size();) {
    const auto [c, len] = base::DecodeRune(text.substr(i));
    if (c < 0) {
      return errorAt(cursor.mark(), "invalid UTF-8");
    }
    if (!printable(c)) {
      return errorAt(cursor.mark(), "control characters are not allowed");
    }
    if (c == 0xFEFF) {
      Bom bom;
      bom.mark = cursor.mark();
      bom.mark.byte = i;
      boms.push_back(bom);
    }
    cursor.Step(static_cast<uint32_t>(c));
    i += len;
  }
  return {};
}

// Whether `line` begins with the document marker `marker` ("---" or "...")
// standing alone: before white space, a line break or the end.
bool beginsWithMarker(std::string_view line, std::string_view marker) {
  return line.substr(0, 3) == marker &&
         (line.size() == 3 ||
          std::string_view(" \t\r\n").find(line[3]) != std::string_view::npos);
}

// Which of `boms` stand where a document may begin (Bom::prefix), in one
// pass over the lines of `text`.
void findDocumentPrefixes(std::string_view text, std::vector<Bom>& boms) {
  bool between = true;  // no document text since the start or a "..." line
  size_t next = 0;
  size_t line = 0;
  while (line < text.size() && next < boms.size()) {
    size_t end = line;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') {
      ++end;
    }
    std::string_view body = text.substr(line, end - line);
    const size_t bom = base::BomLength(body);
    for (; next < boms.size() && boms[next].mark.byte < end; ++next) {
      boms[next].prefix =
          boms[next].mark.byte == line &&
          (between || beginsWithMarker(body.substr(bom), "---"));
    }
    body.remove_prefix(bom);
    const size_t text_at = body.find_first_not_of(" \t");
    if (text_at != std::string_view::npos && body[text_at] != '#') {
      between = beginsWithMarker(body, "...");
    }
    line = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// The text as the library is to read it: a "%YAML 1.1" directive says
// "%YAML 1.2", so that the library reads YAML 1.2 throughout (under 1.1 it
// takes NEL, LS and PS for line breaks). Nothing else changes, so places
// in either text are the same. Empty when there is nothing to change.
std::string asYaml12(std::string_view text) {
  std::string out;
  if (text.find("%YAML") == std::string_view::npos) {
    return out;
  }
  for (size_t line = 0; line < text.size();) {
    if (text.compare(line, 6, "%YAML ") == 0 ||
        text.compare(line, 6, "%YAML\t") == 0) {
      size_t v = line + 5;
      while (v < text.size() && (text[v] == ' ' || text[v] == '\t')) {
        ++v;
      }
      const std::string_view rest = text.substr(v);
      if (rest.substr(0, 3) == "1.1" &&
          (rest.size() == 3 || std::string_view(" \t\r\n").find(rest[3]) !=
                                   std::string_view::npos)) {
        if (out.empty()) {
          out = text;
        }
        out[v + 2] = '2';
      }
    }
    const size_t end = text.find_first_of("\r\n", line);
    if (end == std::string_view::npos) {
      break;
    }
    line = end + 1;
  }
  return out;
}

bool utf16(std::string_view text) {
  return text.substr(0, 2) == "\xFE\xFF" || text.substr(0, 2) == "\xFF\xFE";
}

// A text in UTF-16 after its byte-order mark, as UTF-8. The library reads
// UTF-8 alone; YAML readers take UTF-16 as well.
base::Result<std::string> fromUtf16(std::string_view text) {
  const bool big_endian = text[0] == '\xFE';
  auto unit = [&](size_t i) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(text[i + 1]);
    return big_endian ? (uint32_t{a} << 8 | b) : (uint32_t{b} << 8 | a);
  };
  std::string out;
  Cursor cursor;
  for (size_t i = 2; i < text.size();) {
    if (i + 1 >= text.size()) {
      return errorAt(cursor.mark(), "incomplete UTF-16 character");
    }
    uint32_t c = unit(i);
    i += 2;
    if (c >= 0xDC00 && c <= 0xDFFF) {
      return errorAt(cursor.mark(), "a UTF-16 low surrogate alone");
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      const uint32_t low = i + 1 < text.size() ? unit(i) : 0;
      if (low < 0xDC00 || low > 0xDFFF) {
        return errorAt(cursor.mark(), "a UTF-16 high surrogate alone");
      }
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    base::AppendUtf8(out, c);
    cursor.Step(c);
  }
  return out;
}

std::string_view tokenText(fy_token* token) {
  size_t len = 0;
  const char* s = token != nullptr ? fy_token_get_text(token, &len) : nullptr;
  return s != nullptr ? std::string_view(s, len) : std::string_view();
}

// The library's report of why the text does not parse, where it says.
base::Error libraryError(fy_diag* diag) {
  void* iter = nullptr;
  while (const fy_diag_error* e =
             diag != nullptr ? fy_diag_errors_iterate(diag, &iter) : nullptr) {
    if (e->type == FYET_ERROR && e->msg != nullptr) {
      return base::ErrorAt(std::max(e->line, 1), std::max(e->column, 1),
                           e->msg);
    }
  }
  return base::Error::Msg("cannot read the text");
}

// One event at a time; the event is freed when the next one is read and
// when the reader goes. The text must outlive the reader.
class EventReader {
 public:
  explicit EventReader(std::string_view text) {
    fy_diag_cfg diag_cfg;
    fy_diag_cfg_default(&diag_cfg);
    diag_cfg.fp = nullptr;  // the errors are collected, not printed
    diag_ = fy_diag_create(&diag_cfg);
    if (diag_ != nullptr) {
      fy_diag_set_collect_errors(diag_, true);
    }
    fy_parse_cfg cfg{};
    cfg.flags = static_cast<fy_parse_cfg_flags>(
        FYPCF_QUIET | FYPCF_DEFAULT_VERSION_1_2 | FYPCF_JSON_NONE);
    cfg.diag = diag_;
    parser_ = diag_ != nullptr ? fy_parser_create(&cfg) : nullptr;
    if (parser_ != nullptr &&
        fy_parser_set_string(parser_, text.data(), text.size()) != 0) {
      fy_parser_destroy(parser_);
      parser_ = nullptr;
    }
  }
  ~EventReader() {
    release();
    if (parser_ != nullptr) {
      fy_parser_destroy(parser_);
    }
    if (diag_ != nullptr) {
      fy_diag_destroy(diag_);
    }
  }
  EventReader(const EventReader&) = delete;
  EventReader& operator=(const EventReader&) = delete;

  base::Result<fy_event*> Next() {
    if (parser_ == nullptr) {
      return base::Error::Msg("out of memory");
    }
    release();
    event_ = fy_parser_parse(parser_);
    if (event_ == nullptr) {
      return libraryError(diag_);
    }
    return event_;
  }

 private:
  void release() {
    if (event_ != nullptr) {
      fy_parser_event_free(parser_, event_);
      event_ = nullptr;
    }
  }

  fy_diag* diag_ = nullptr;
  fy_parser* parser_ = nullptr;
  fy_event* event_ = nullptr;
};

// A finished node on its way to its parent.
struct Node {
  Value value;
  Mark mark;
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
  Mark mark;
  Node node;
};

bool isMergeKey(const Node& key, const std::string& tag) {
  return key.is_scalar && key.scalar == "<<" &&
         (key.plain || tag == "tag:yaml.org,2002:merge");
}

bool quoted(fy_token* scalar) {
  const fy_scalar_style style = fy_token_scalar_style(scalar);
  return style == FYSS_SINGLE_QUOTED || style == FYSS_DOUBLE_QUOTED;
}

// Builds the first document's tree from the events; later documents are read
// to the end, so that the whole text is checked, but build nothing.
class Builder {
 public:
  // `text` is what the values are read from; the library reads
  // `library_text`, the same text but for what asYaml12 changes. `boms`
  // are the text's byte-order marks after its first character, in order.
  Builder(std::string_view text, std::string_view library_text,
          std::vector<Bom> boms)
      : text_(text), events_(library_text), boms_(std::move(boms)) {}

  // Keeps the text of every scalar read, of every document, in `scalars`.
  void KeepScalars(std::vector<std::string>* scalars) { scalars_ = scalars; }

  base::Result<Table> Build() {
    bool first_document = true;
    std::optional<Node> root;
    for (;;) {
      TAVRIN_TRY_ASSIGN(fy_event * e, events_.Next());
      TAVRIN_TRY(checkBoms(e));
      switch (e->type) {
        case FYET_STREAM_END:
          return rootTable(root);
        case FYET_DOCUMENT_START:
          anchors_.clear();
          if (e->document_start.implicit) {
            TAVRIN_TRY(checkNoDirective());
          }
          break;
        case FYET_DOCUMENT_END:
          first_document = false;
          break;
        case FYET_SCALAR: {
          TAVRIN_TRY_ASSIGN(Node node, scalar(e, first_document));
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        case FYET_ALIAS: {
          TAVRIN_TRY_ASSIGN(Node node, alias(e, first_document));
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        case FYET_SEQUENCE_START:
        case FYET_MAPPING_START:
          TAVRIN_TRY(open(e, e->type == FYET_MAPPING_START, first_document));
          break;
        case FYET_SEQUENCE_END:
        case FYET_MAPPING_END: {
          TAVRIN_TRY_ASSIGN(Node node, close());
          TAVRIN_TRY(deliver(std::move(node), root));
          break;
        }
        default:
          break;
      }
      if (const fy_mark* end = fy_event_end_mark(e)) {
        previous_end_ = markOf(*end);
      }
    }
  }

 private:
  struct Frame {
    bool is_map = false;
    bool flow = false;
    // A pair in a flow sequence without braces (`[a: 1]`) and without '?'.
    bool implicit_pair = false;
    bool build = true;  // false in later documents: only checked
    Mark mark;
    int column = 0;  // of its first entry, from 0
    std::string anchor;
    List items;
    Table members;
    // The key read and waiting for its value.
    bool have_key = false;
    bool key_is_merge = false;
    std::string key;
    std::vector<Node> merges;
    size_t merged_cost = 0;  // the cost of `merges`
    int height = 0;
    size_t cost = 0;
  };

  // Where a node starts as written: at its anchor or tag when it has one, at
  // the quote of a quoted scalar. The library's marks leave out the '&' of
  // an anchor, the '*' of an alias and the quotes. An empty scalar has none:
  // it stands at the first character after the last event that is not white
  // space or a comment (the ':' after an empty key).
  Mark startOf(fy_event* e) {
    std::optional<Mark> start;
    auto consider = [&](fy_token* token, size_t indicator) {
      const fy_mark* m =
          token != nullptr ? fy_token_start_mark(token) : nullptr;
      if (m == nullptr) {
        return;
      }
      Mark mark = markOf(*m);
      mark.byte -= std::min(mark.byte, indicator);
      mark.column -= std::min<long long>(mark.column - 1, indicator);
      if (!start || mark.byte < start->byte) {
        start = mark;
      }
    };
    if (e->type == FYET_ALIAS) {
      consider(e->alias.anchor, 1);
    } else {
      fy_token* main = fy_event_get_token(e);
      consider(main, e->type == FYET_SCALAR && quoted(main) ? 1 : 0);
      consider(fy_event_get_anchor_token(e), 1);
      consider(fy_event_get_tag_token(e), 0);
    }
    if (const fy_mark* end = fy_event_end_mark(e)) {
      last_end_ = markOf(*end);
    }
    return start ? *start : nextCharacter(last_end_);
  }

  Mark nextCharacter(Mark at) const {
    Cursor cursor(at);
    size_t i = at.byte;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '#') {
        while (i < text_.size() && text_[i] != '\n' && text_[i] != '\r') {
          ++i;
        }
        continue;
      }
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
        break;
      }
      cursor.Step(static_cast<unsigned char>(c));
      ++i;
    }
    Mark mark = cursor.mark();
    mark.byte = i;
    return mark;
  }

  // The byte after a scalar or alias as written, if the library knows it.
  std::optional<size_t> endOf(fy_event* e) const {
    fy_token* main =
        e->type == FYET_ALIAS ? e->alias.anchor : fy_event_get_token(e);
    const fy_mark* m = main != nullptr ? fy_token_end_mark(main) : nullptr;
    if (m == nullptr) {
      return std::nullopt;
    }
    return m->input_pos + (e->type == FYET_SCALAR && quoted(main) ? 1 : 0);
  }

  bool expectingKey() const {
    return !frames_.empty() && frames_.back().is_map &&
           !frames_.back().have_key;
  }

  // YAML limits a key written without '?' to 1024 characters up to its ':',
  // in a block mapping and in a pair in a flow sequence; the library takes
  // any length. (A key in a flow mapping has no such limit.)
  base::Result<void> checkImplicitKey(fy_event* e, const Mark& start) const {
    if (!expectingKey() ||
        (frames_.back().flow && !frames_.back().implicit_pair)) {
      return {};
    }
    const std::optional<size_t> end = endOf(e);
    if (!end) {
      return {};
    }
    size_t colon = *end;
    while (colon < text_.size() &&
           (text_[colon] == ' ' || text_[colon] == '\t')) {
      ++colon;
    }
    if (colon >= text_.size() || text_[colon] != ':' ||
        colon - start.byte <= kMaxImplicitKey) {
      return {};  // an explicit key, or one short enough in bytes
    }
    size_t characters = 0;
    for (size_t i = start.byte; i < colon; ++i) {
      characters += (static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80;
    }
    if (characters <= kMaxImplicitKey) {
      return {};
    }
    return errorAt(start, "a key longer than " +
                              std::to_string(kMaxImplicitKey) +
                              " characters needs '?' before it");
  }

  base::Result<Table> rootTable(std::optional<Node>& root) const {
    if (!root || (root->is_scalar && root->value.is_null())) {
      return Table();
    }
    if (root->value.is_table()) {
      return std::move(root->value.as_table());
    }
    return errorAt(root->mark,
                   std::string("the top level of the document is a ") +
                       (root->value.is_list() ? "list" : "single value") +
                       ", not a mapping");
  }

  base::Result<void> charge(size_t cost, const Mark& mark, bool aliased) {
    total_cost_ += cost;
    aliased_ = aliased_ || aliased;
    if (total_cost_ > kMaxTreeCost) {
      return errorAt(mark, aliased_ ? "the document expands to too many "
                                      "values (excessive aliasing)"
                                    : "the document holds too many values");
    }
    return {};
  }

  base::Result<Node> scalar(fy_event* e, bool first_document) {
    Node node;
    node.mark = startOf(e);
    TAVRIN_TRY(checkImplicitKey(e, node.mark));
    node.is_scalar = true;
    TAVRIN_TRY_ASSIGN(node.scalar, scalarText(e, node.mark));
    if (scalars_ != nullptr) {
      scalars_->push_back(node.scalar);
    }
    const std::string tag(tokenText(e->scalar.tag));
    node.plain =
        tag.empty() && fy_token_scalar_style(e->scalar.value) == FYSS_PLAIN;
    if (first_document) {
      TAVRIN_TRY_ASSIGN(node.value, resolve(node, tag));
      node.cost =
          expectingKey() ? keyCost(node.scalar) : scalarCost(node.value);
      TAVRIN_TRY(charge(node.cost, node.mark, false));
      if (e->scalar.anchor != nullptr) {
        TAVRIN_TRY(charge(node.cost, node.mark, false));
      }
    }
    remember(e->scalar.anchor, node);
    tags_.push_back(tag);
    return node;
  }

  // The text of the scalar of `e`, which stands at `mark`: read from what is
  // written between the marks the library gives, never taken from the
  // library's own reading of it.
  base::Result<std::string> scalarText(fy_event* e, const Mark& mark) {
    fy_token* token = e->scalar.value;
    if (token == nullptr) {
      return std::string();  // an empty scalar: nothing is written
    }
    const fy_mark* start = fy_token_start_mark(token);
    const fy_mark* end = fy_token_end_mark(token);
    if (start == nullptr || end == nullptr ||
        start->input_pos > end->input_pos || end->input_pos > text_.size()) {
      return errorAt(mark, "cannot find the text of the scalar");
    }
    size_t from = start->input_pos;
    const size_t to = end->input_pos;
    YamlScalarStyle style = YamlScalarStyle::kPlain;
    switch (fy_token_scalar_style(token)) {
      case FYSS_SINGLE_QUOTED:
        style = YamlScalarStyle::kSingleQuoted;
        break;
      case FYSS_DOUBLE_QUOTED:
        style = YamlScalarStyle::kDoubleQuoted;
        break;
      case FYSS_LITERAL:
        style = YamlScalarStyle::kLiteral;
        break;
      case FYSS_FOLDED:
        style = YamlScalarStyle::kFolded;
        break;
      default:
        break;
    }
    if (style == YamlScalarStyle::kSingleQuoted ||
        style == YamlScalarStyle::kDoubleQuoted) {
      TAVRIN_TRY(passBoms(to, BomPlace::kInQuotes));
    } else {
      // The library reads a byte-order mark where a document begins as the
      // first character of its first scalar.
      if (style == YamlScalarStyle::kPlain && next_bom_ < boms_.size() &&
          boms_[next_bom_].mark.byte == from && boms_[next_bom_].prefix) {
        from += base::BomLength(text_.substr(from));
        ++next_bom_;
      }
      TAVRIN_TRY(passBoms(to, BomPlace::kInText));
    }
    if (style == YamlScalarStyle::kLiteral ||
        style == YamlScalarStyle::kFolded) {
      return blockText(e, style, from, to, mark);
    }
    YamlScalarText read = ReadFlowScalar(style, text_.substr(from, to - from));
    if (!read.error.empty()) {
      return errorAt(markAt(markOf(*start), from + read.error_at), read.error);
    }
    return std::move(read.text);
  }

  // A block scalar's text, from `from` to `to`. Its header ends the line
  // before, after the event before it and its own anchor and tag.
  base::Result<std::string> blockText(fy_event* e, YamlScalarStyle style,
                                      size_t from, size_t to,
                                      const Mark& mark) const {
    size_t header_line = from;
    if (header_line > 0 && text_[header_line - 1] == '\n') {
      --header_line;
    }
    if (header_line > 0 && text_[header_line - 1] == '\r') {
      --header_line;
    }
    while (header_line > 0 && text_[header_line - 1] != '\n' &&
           text_[header_line - 1] != '\r') {
      --header_line;
    }
    size_t i =
        std::max({previous_end_.byte, base::BomLength(text_), header_line});
    for (fy_token* t :
         {fy_event_get_anchor_token(e), fy_event_get_tag_token(e)}) {
      const fy_mark* m = t != nullptr ? fy_token_end_mark(t) : nullptr;
      if (m != nullptr) {
        i = std::max(i, m->input_pos);
      }
    }
    // Between them and the '|' or '>': blanks, the '-', '?' or ':' of an
    // entry, "---", and the closing quote of a quoted key.
    while (i < from && std::string_view(" \t-?:\"'").find(text_[i]) !=
                           std::string_view::npos) {
      ++i;
    }
    size_t line_end = i + 1;
    while (line_end < text_.size() && text_[line_end] != '\n' &&
           text_[line_end] != '\r') {
      ++line_end;
    }
    const size_t next_line =
        line_end + (text_.compare(line_end, 2, "\r\n") == 0 ? 2
                    : line_end < text_.size()               ? 1
                                                            : 0);
    YamlBlockHeader header;
    if (i >= from || (text_[i] != '|' && text_[i] != '>') ||
        next_line != from ||
        !ReadYamlBlockHeader(text_.substr(i + 1, line_end - i - 1), header)) {
      return errorAt(mark, "cannot find the header of the block scalar");
    }
    const int parent_indent = frames_.empty() ? -1 : frames_.back().column;
    return ReadBlockScalar(style, header, parent_indent,
                           text_.substr(from, to - from), to == text_.size());
  }

  // The place of byte `byte`, counted on from `from`.
  Mark markAt(const Mark& from, size_t byte) const {
    Cursor cursor(from);
    for (size_t i = from.byte; i < byte && i < text_.size();) {
      const auto [c, len] = base::DecodeRune(text_.substr(i));
      cursor.Step(static_cast<uint32_t>(c < 0 ? 0xFFFD : c));
      i += len;
    }
    Mark mark = cursor.mark();
    mark.byte = byte;
    return mark;
  }

  enum class BomPlace { kBetweenDocuments, kInQuotes, kInText };

  // Judges the byte-order marks before byte `before` not judged yet, as
  // standing in `place`.
  base::Result<void> passBoms(size_t before, BomPlace place) {
    for (; next_bom_ < boms_.size() && boms_[next_bom_].mark.byte < before;
         ++next_bom_) {
      const Bom& bom = boms_[next_bom_];
      if (place == BomPlace::kInText ||
          (place == BomPlace::kBetweenDocuments && !bom.prefix)) {
        return errorAt(bom.mark,
                       "a byte-order mark stands only at the start of a "
                       "document or in quotes");
      }
    }
    return {};
  }

  // Judges the byte-order marks before the event: a scalar's own are judged
  // with its text.
  base::Result<void> checkBoms(fy_event* e) {
    if (next_bom_ == boms_.size()) {
      return {};
    }
    if (e->type == FYET_STREAM_END) {
      return passBoms(text_.size(), BomPlace::kBetweenDocuments);
    }
    if (e->type != FYET_SCALAR && e->type != FYET_ALIAS &&
        e->type != FYET_SEQUENCE_START && e->type != FYET_MAPPING_START) {
      return {};
    }
    const fy_mark* start = fy_event_start_mark(e);
    return start != nullptr
               ? passBoms(start->input_pos, BomPlace::kBetweenDocuments)
               : base::Result<void>();
  }

  // Directives go before "---": the library lets a document without it
  // follow them. Between the event before (the end of the text before or of
  // a document) and the document's first line with text stand blank lines,
  // comments, "..." and directives.
  base::Result<void> checkNoDirective() const {
    Cursor cursor(previous_end_);
    size_t i = previous_end_.byte;
    auto nextLine = [&] {
      while (i < text_.size() && text_[i] != '\n' && text_[i] != '\r') {
        cursor.Step(static_cast<unsigned char>(text_[i++]));
      }
      const size_t brk = text_.compare(i, 2, "\r\n") == 0 ? 2
                         : i < text_.size()               ? 1
                                                          : 0;
      for (size_t k = 0; k < brk; ++k) {
        cursor.Step(static_cast<unsigned char>(text_[i++]));
      }
    };
    if (i > 0 && text_[i - 1] != '\n' && text_[i - 1] != '\r') {
      nextLine();  // the rest of the "..." line before
    }
    while (i < text_.size()) {
      const size_t at = i + base::BomLength(text_.substr(i));
      if (at < text_.size() && text_[at] == '%') {
        return errorAt(cursor.mark(), "a directive needs '---' after it");
      }
      const size_t text_at = text_.find_first_not_of(" \t", at);
      if (text_at < text_.size() && text_[text_at] != '#' &&
          text_[text_at] != '\n' && text_[text_at] != '\r' &&
          !beginsWithMarker(text_.substr(at), "...")) {
        return {};
      }
      nextLine();
    }
    return {};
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
      return errorAt(node.mark,
                     "cannot read \"" + s + "\" as !!" + std::string(type));
    }
    return std::move(*v);
  }

  base::Result<Node> alias(fy_event* e, bool first_document) {
    const Mark mark = startOf(e);
    TAVRIN_TRY(checkImplicitKey(e, mark));
    const std::string name(tokenText(e->alias.anchor));
    auto it = anchors_.find(name);
    if (it == anchors_.end()) {
      return errorAt(mark,
                     "the alias *" + name + " refers to no anchor before it");
    }
    const Anchor& anchor = it->second;
    if (!anchor.complete) {
      // An alias inside its own anchor's node: endless nesting.
      return errorAt(anchor.mark, "nesting is deeper than " +
                                      std::to_string(kMaxDepth) + " levels");
    }
    tags_.push_back("");
    if (!first_document) {
      return Node{Value(),
                  mark,
                  anchor.node.is_scalar,
                  anchor.node.plain,
                  anchor.node.scalar,
                  0,
                  0};
    }
    if (depth() + anchor.node.height > kMaxDepth) {
      return errorAt(mark, "nesting is deeper than " +
                               std::to_string(kMaxDepth) + " levels");
    }
    TAVRIN_TRY(charge(anchor.node.cost, mark, true));
    Node node = anchor.node;
    node.mark = mark;
    return node;
  }

  int depth() const { return static_cast<int>(frames_.size()); }

  // Keeps a copy of an anchored node for the aliases that may follow; the
  // copy counts against the tree's cost like any other.
  void remember(fy_token* anchor, const Node& node) {
    if (anchor == nullptr) {
      return;
    }
    Anchor& a = anchors_[std::string(tokenText(anchor))];
    a.complete = true;
    a.mark = node.mark;
    a.node = node;
  }

  base::Result<void> open(fy_event* e, bool is_map, bool first_document) {
    Frame f;
    f.mark = startOf(e);
    if (depth() >= kMaxDepth) {
      return errorAt(f.mark, "nesting is deeper than " +
                                 std::to_string(kMaxDepth) + " levels");
    }
    f.is_map = is_map;
    f.flow = fy_event_get_node_style(e) == FYNS_FLOW;
    if (const fy_mark* m = fy_event_start_mark(e)) {
      f.column = m->column;
      // A flow mapping begins at its '{'; a pair in a flow sequence at its
      // key, or at the '?' before it.
      f.implicit_pair = is_map && f.flow && m->input_pos < text_.size() &&
                        text_[m->input_pos] != '{' &&
                        text_[m->input_pos] != '?';
    }
    f.build = first_document;
    if (fy_token* anchor = fy_event_get_anchor_token(e)) {
      f.anchor = std::string(tokenText(anchor));
      Anchor& a = anchors_[f.anchor];
      a.complete = false;
      a.mark = f.mark;
    }
    tags_.push_back(std::string(tokenText(fy_event_get_tag_token(e))));
    frames_.push_back(std::move(f));
    if (first_document) {
      Frame& opened = frames_.back();
      opened.cost = kSlotCost + (is_map ? kTableCost : kListCost);
      return charge(opened.cost, opened.mark, false);
    }
    return {};
  }

  base::Result<Node> close() {
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    Node node;
    node.mark = f.mark;
    node.height = f.height;
    node.cost = f.cost;
    if (f.build) {
      if (f.is_map) {
        TAVRIN_TRY(merge(f));
        f.merges.clear();
        total_cost_ -= f.merged_cost;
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
          return errorAt(
              m.mark, "a merge key (<<) needs a mapping or a list of mappings");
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
        return errorAt(node.mark, "a mapping key must be a single value");
      }
      f.have_key = true;
      f.key_is_merge = isMergeKey(node, tag);
      // A null key (`: x`, `~: x`) is the empty name.
      f.key = node.plain && isNull(node.scalar) ? "" : std::move(node.scalar);
      if (f.build && !f.key_is_merge && f.members.count(f.key) != 0) {
        return errorAt(node.mark,
                       "mapping key \"" + f.key + "\" already defined");
      }
      return {};
    }
    f.have_key = false;
    if (!f.build) {
      return {};
    }
    if (f.key_is_merge) {
      // Merging copies the members in while the merged mapping is still
      // held; it goes when the mapping is closed.
      TAVRIN_TRY(charge(node.cost, node.mark, true));
      f.merged_cost += node.cost;
      f.merges.push_back(std::move(node));
    } else {
      f.members.emplace(std::move(f.key), std::move(node.value));
    }
    return {};
  }

  std::string_view text_;
  EventReader events_;
  std::vector<Bom> boms_;
  size_t next_bom_ = 0;  // the first of boms_ not judged yet
  std::vector<std::string>* scalars_ = nullptr;
  Mark last_end_;      // where the last event with a place ended
  Mark previous_end_;  // where the event before this one ended
  std::vector<Frame> frames_;
  std::vector<std::string> tags_;  // of the nodes open or being delivered
  std::map<std::string, Anchor> anchors_;
  size_t total_cost_ = 0;
  bool aliased_ = false;
};

base::Result<Table> parseYaml(std::string_view text,
                              std::vector<std::string>* scalars) {
  std::string converted;
  if (utf16(text)) {
    TAVRIN_TRY_ASSIGN(converted, fromUtf16(text));
    text = converted;
  }
  std::vector<Bom> boms;
  TAVRIN_TRY(checkCharacters(text, boms));
  findDocumentPrefixes(text, boms);
  const std::string yaml12 = asYaml12(text);
  Builder builder(text, yaml12.empty() ? text : yaml12, std::move(boms));
  builder.KeepScalars(scalars);
  return builder.Build();
}

}  // namespace

base::Result<Table> ParseYaml(std::string_view text) {
  return parseYaml(text, nullptr);
}

YamlScalars ReadYamlScalars(std::string_view text) {
  YamlScalars out;
  auto tree = parseYaml(text, &out.texts);
  if (!tree) {
    out.error = tree.error();
  }
  return out;
}

}  // namespace reader
