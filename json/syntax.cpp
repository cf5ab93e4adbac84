#include "syntax.hpp"

#include <algorithm>  // std::min
#include <cstdint>
#include <iterator>  // std::input_iterator_tag
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// The library lexes and checks the text; what is ours is how the result
// looks: the parsed tree with each value's bytes, the repairs this codec makes
// to strings, and the wording and place of each syntax error.
//
// The library takes its bytes through an iterator over a Feed, which hands
// over the input with a few same-meaning changes (below) and knows the input
// offset of each byte it handed over. The SAX events carry no positions; the
// handler takes them from the Feed: when an event fires, the lexer has read
// the value's last byte, plus one byte more after a number.

namespace json::detail {
namespace {

using Json = nlohmann::json;

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of four hexadecimal digits at s[i], or -1.
long hex4(std::string_view s, std::size_t i) {
  if (i + 4 > s.size()) {
    return -1;
  }
  long r = 0;
  for (std::size_t k = i; k < i + 4; ++k) {
    const char c = s[k];
    int v = -1;
    if (c >= '0' && c <= '9') {
      v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      v = c - 'A' + 10;
    }
    if (v < 0) {
      return -1;
    }
    r = r * 16 + v;
  }
  return r;
}

// The input as the library reads it. Where the library would reject what
// this codec accepts, or accept what it rejects, the Feed hands over other
// bytes that make the library agree:
//  - in strings, a byte that begins no well-formed UTF-8 becomes U+FFFD, and
//    a surrogate escape without its partner becomes \ufffd;
//  - outside strings, NUL (which the library takes for the end) and bytes of
//    0x80 and above (a byte-order mark, which it would skip) become 0x01,
//    which it rejects as we do;
//  - in numbers, each run of digits is cut to two, so that no number is too
//    large for the library; values are read from the input's own bytes.
// Only bytes the lexer has yet to read are changed, and every change keeps
// the place of any error the lexer can meet.
class Feed {
 public:
  explicit Feed(std::string_view in) : in_(in) {}

  // Whether a byte is left; false means the lexer has read the end.
  bool More() {
    fill();
    if (out_pos_ < out_.size()) {
      return true;
    }
    ended_ = true;
    return false;
  }
  char Peek() {
    fill();
    return out_[out_pos_];
  }
  void Next() {
    last_ = unit_start_ + std::min(out_pos_, unit_size_ - 1);
    ++out_pos_;
  }

  // The input offset of the byte the lexer read last.
  std::size_t last() const { return last_; }
  // Whether the lexer has read past the last byte.
  bool ended() const { return ended_; }

 private:
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  static constexpr std::string_view kStray = "\x01";
  static constexpr std::string_view kEscapedReplacement = "\\ufffd";

  void fill() {
    while (out_pos_ == out_.size() && next_ < in_.size()) {
      unit_start_ = next_;
      out_pos_ = 0;
      if (in_string_) {
        stringUnit();
      } else {
        outsideUnit();
      }
      next_ = unit_start_ + unit_size_;
    }
  }

  void take(std::size_t size) { emit(size, in_.substr(unit_start_, size)); }
  void emit(std::size_t size, std::string_view out) {
    unit_size_ = size;
    out_ = out;
  }

  void outsideUnit() {
    const char c = in_[unit_start_];
    if (in_number_) {
      if (isDigit(c)) {
        ++digits_;
        // Later digits of a run are left out.
        if (digits_ <= 2) {
          take(1);
        } else {
          emit(1, {});
        }
        return;
      }
      if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
        digits_ = 0;
        take(1);
        return;
      }
      in_number_ = false;
    }
    if (c == '-' || isDigit(c)) {
      in_number_ = true;
      digits_ = c == '-' ? 0 : 1;
      take(1);
    } else if (c == '"') {
      in_string_ = true;
      take(1);
    } else if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) {
      emit(1, kStray);
    } else {
      take(1);
    }
  }

  void stringUnit() {
    const std::size_t i = unit_start_;
    const auto c = static_cast<unsigned char>(in_[i]);
    if (c == '"') {
      in_string_ = false;
      take(1);
    } else if (c == '\\') {
      escapeUnit();
    } else if (c >= 0x80) {
      const std::size_t n = Utf8Length(in_, i);
      if (n == 0) {
        emit(1, kReplacement);
      } else {
        take(n);
      }
    } else {
      take(1);
    }
  }

  // A backslash and what it escapes. A surrogate pair passes whole; a lone
  // surrogate is replaced; any other \u leaves its digits to the lexer.
  void escapeUnit() {
    const std::size_t i = unit_start_;
    if (i + 1 == in_.size()) {
      take(1);
      return;
    }
    if (in_[i + 1] != 'u') {
      take(2);
      return;
    }
    const long unit = hex4(in_, i + 2);
    if (unit >= 0xD800 && unit < 0xDC00 && in_.substr(i + 6, 2) == "\\u") {
      const long low = hex4(in_, i + 8);
      if (low >= 0xDC00 && low < 0xE000) {
        take(12);
        return;
      }
    }
    if (unit >= 0xD800 && unit < 0xE000) {
      emit(6, kEscapedReplacement);
      return;
    }
    take(2);
  }

  std::string_view in_;
  std::size_t next_ = 0;        // the first input byte of no unit yet
  std::size_t unit_start_ = 0;  // the current unit's bytes in the input
  std::size_t unit_size_ = 1;
  std::string_view out_;  // what the current unit hands over
  std::size_t out_pos_ = 0;
  std::size_t last_ = 0;
  bool ended_ = false;
  bool in_string_ = false;
  bool in_number_ = false;
  int digits_ = 0;  // in the current run of digits of a number
};

// The library's view of a Feed: an input iterator, equal to the default one
// at the end.
class FeedIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  FeedIterator() = default;
  explicit FeedIterator(Feed* feed) : feed_(feed) {}

  char operator*() const { return feed_->Peek(); }
  FeedIterator& operator++() {
    feed_->Next();
    return *this;
  }
  FeedIterator operator++(int) {
    FeedIterator before = *this;
    feed_->Next();
    return before;
  }
  friend bool operator==(const FeedIterator& a, const FeedIterator& b) {
    if (a.feed_ != nullptr && b.feed_ != nullptr) {
      return a.feed_ == b.feed_;
    }
    Feed* feed = a.feed_ != nullptr ? a.feed_ : b.feed_;
    return feed == nullptr || !feed->More();
  }

 private:
  Feed* feed_ = nullptr;
};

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

// What the grammar expects after the last event.
enum class Expect {
  kValue,         // the top-level value
  kAfterTop,      // nothing but white space
  kFirstKey,      // a key or '}' after '{'
  kAfterKey,      // ':' and a value
  kAfterMember,   // ',' and a key, or '}'
  kFirstElement,  // a value or ']' after '['
  kAfterElement,  // ',' and a value, or ']'
};

// The SAX handler: builds the tree and words the first syntax error.
class Builder {
 public:
  Builder(std::string_view in, Feed& feed, Node& root)
      : in_(in), feed_(feed), root_(root) {}

  bool null() {
    scalar(Node::Kind::kNull, literalEnd());
    return true;
  }
  bool boolean(bool b) {
    Node& n = scalar(Node::Kind::kBool, literalEnd());
    n.boolean = b;
    return true;
  }
  bool number_integer(Json::number_integer_t) { return number(); }
  bool number_unsigned(Json::number_unsigned_t) { return number(); }
  bool number_float(Json::number_float_t, const Json::string_t&) {
    return number();
  }
  bool string(Json::string_t& s) {
    Node& n = scalar(Node::Kind::kString, literalEnd());
    n.text = std::move(s);
    return true;
  }
  bool binary(Json::binary_t&) { return false; }  // not in JSON text

  bool start_object(std::size_t) { return open(Node::Kind::kObject); }
  bool key(Json::string_t& k) {
    open_.back()->keys.push_back(std::move(k));
    last_end_ = literalEnd();
    expect_ = Expect::kAfterKey;
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Node::Kind::kArray); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) {
    const std::string_view what = ex.what();
    // A lexer error quotes what the lexer read; it stopped on the bad byte.
    // Otherwise a whole token came where it may not stand.
    const std::size_t read = what.find("; last read: '");
    const Token token = nextToken();
    std::size_t at = token.start;
    if (read != std::string_view::npos && fits(token)) {
      at = feed_.ended() ? in_.size() : feed_.last();
    }
    fail(at, describe(at, token, what.substr(0, read)));
    return false;
  }

  // One past the top-level value.
  std::size_t end() const { return last_end_; }
  const SyntaxFault& fault() const { return fault_; }

 private:
  // Where the token after the last event starts, past a separator that
  // may stand there.
  struct Token {
    std::size_t start;
    bool separated;  // past a ',' or ':'
  };

  std::size_t skipSpace(std::size_t i) const {
    while (i < in_.size() && isSpace(in_[i])) {
      ++i;
    }
    return i;
  }

  Token nextToken() const {
    std::size_t i = skipSpace(last_end_);
    char separator = 0;
    if (expect_ == Expect::kAfterKey) {
      separator = ':';
    } else if (expect_ == Expect::kAfterMember ||
               expect_ == Expect::kAfterElement) {
      separator = ',';
    }
    if (separator != 0 && i < in_.size() && in_[i] == separator) {
      return {skipSpace(i + 1), true};
    }
    return {i, false};
  }

  // Whether a token that starts as `token` may stand here. The lexer reads a
  // whole token before the parser judges its place; a token that may not
  // stand here is wrong from its first byte, whatever follows.
  bool fits(const Token& token) const {
    if (token.start >= in_.size()) {
      return false;
    }
    const char c = in_[token.start];
    const bool value = c == '{' || c == '[' || c == '"' || c == '-' ||
                       isDigit(c) || c == 't' || c == 'f' || c == 'n';
    switch (expect_) {
      case Expect::kValue:
      case Expect::kFirstElement:
        return value;
      case Expect::kAfterKey:
      case Expect::kAfterElement:
        return token.separated && value;
      case Expect::kFirstKey:
        return c == '"';
      case Expect::kAfterMember:
        return token.separated && c == '"';
      case Expect::kAfterTop:
        return false;
    }
    return false;
  }

  // After a string or literal the lexer's last byte is the value's last.
  std::size_t literalEnd() const { return feed_.last() + 1; }

  bool number() {
    // The lexer has read one byte past the number, or the end.
    Node& n =
        scalar(Node::Kind::kNumber, feed_.ended() ? in_.size() : feed_.last());
    n.text.assign(n.raw);
    return true;
  }

  // The node of a value that starts at the next token.
  Node& place() {
    value_start_ = nextToken().start;
    if (open_.empty()) {
      return root_;
    }
    return open_.back()->items.emplace_back();
  }

  Node& scalar(Node::Kind kind, std::size_t end) {
    Node& n = place();
    n.kind = kind;
    n.raw = in_.substr(value_start_, end - value_start_);
    afterValue(end);
    return n;
  }

  bool open(Node::Kind kind) {
    if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      fail(nextToken().start, "exceeded max depth");
      return false;
    }
    Node& n = place();
    n.kind = kind;
    open_.push_back(&n);
    starts_.push_back(value_start_);
    last_end_ = value_start_ + 1;
    expect_ =
        kind == Node::Kind::kObject ? Expect::kFirstKey : Expect::kFirstElement;
    return true;
  }

  bool close() {
    const std::size_t start = starts_.back();
    const std::size_t end = literalEnd();
    open_.back()->raw = in_.substr(start, end - start);
    open_.pop_back();
    starts_.pop_back();
    afterValue(end);
    return true;
  }

  void afterValue(std::size_t end) {
    last_end_ = end;
    if (open_.empty()) {
      expect_ = Expect::kAfterTop;
    } else if (open_.back()->kind == Node::Kind::kObject) {
      expect_ = Expect::kAfterMember;
    } else {
      expect_ = Expect::kAfterElement;
    }
  }

  // What a byte at the start of a token breaks.
  std::string_view context(bool separated) const {
    switch (expect_) {
      case Expect::kValue:
      case Expect::kFirstElement:
        return "looking for beginning of value";
      case Expect::kAfterTop:
        return "after top-level value";
      case Expect::kFirstKey:
        return "looking for beginning of object key string";
      case Expect::kAfterKey:
        return separated ? "looking for beginning of value"
                         : "after object key";
      case Expect::kAfterMember:
        return separated ? "looking for beginning of object key string"
                         : "after object key:value pair";
      case Expect::kAfterElement:
        return separated ? "looking for beginning of value"
                         : "after array element";
    }
    return "looking for beginning of value";
  }

  // The message for the bad byte at `at`; `lexer` is the library's text.
  std::string describe(std::size_t at, const Token& token,
                       std::string_view lexer) const {
    if (at >= in_.size()) {
      return "unexpected end of JSON input";
    }
    std::string text = "invalid character " + quoteChar(in_[at]) + " ";
    if (at <= token.start) {
      return text.append(context(token.separated));
    }
    const char first = in_[token.start];
    if (first == '"') {
      if (lexer.find("after backslash") != std::string_view::npos) {
        return text + "in string escape code";
      }
      if (lexer.find("hex digits") != std::string_view::npos) {
        return text + "in \\u hexadecimal character escape";
      }
      return text + "in string literal";
    }
    if (first == '-' || isDigit(first)) {
      const char before = in_[at - 1];
      if (before == '-' && at - 1 == token.start) {
        return text + "in numeric literal";
      }
      if (before == '.') {
        return text + "after decimal point in numeric literal";
      }
      return text + "in exponent of numeric literal";
    }
    const std::string_view word = first == 't'   ? "true"
                                  : first == 'f' ? "false"
                                                 : "null";
    const std::size_t k = std::min(at - token.start, word.size() - 1);
    return text + "in literal " + std::string(word) + " (expecting " +
           quoteChar(word[k]) + ")";
  }

  void fail(std::size_t at, std::string what) {
    fault_ = {at, std::move(what)};
  }

  std::string_view in_;
  Feed& feed_;
  Node& root_;
  std::vector<Node*> open_;          // the open containers, innermost last
  std::vector<std::size_t> starts_;  // where each of them starts
  Expect expect_ = Expect::kValue;
  std::size_t last_end_ = 0;  // one past the last event's token
  std::size_t value_start_ = 0;
  SyntaxFault fault_;
};

}  // namespace

Parsed ParseValue(std::string_view in, Node& out, Trailing trailing) {
  Feed feed(in);
  Builder builder(in, feed, out);
  if (!Json::sax_parse(FeedIterator(&feed), FeedIterator(), &builder,
                       Json::input_format_t::json,
                       /*strict=*/trailing == Trailing::kRejected)) {
    return {0, builder.fault()};
  }
  return {builder.end(), std::nullopt};
}

Error SyntaxError(const SyntaxFault& fault, std::string_view text,
                  Position base) {
  base.Advance(text.substr(0, fault.at));
  return Error(ErrorKind::kSyntax,
               "json: line " + std::to_string(base.line) + ", column " +
                   std::to_string(base.column) + ": " + fault.what,
               base.offset);
}

std::size_t Utf8Length(std::string_view s, std::size_t i) {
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

}  // namespace json::detail
