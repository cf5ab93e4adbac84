/*
 * Turns C++ values into JSON text and JSON text back into values, for whole strings and for
 * streams. Writing goes through a Writer that appends to one string and keeps its first error,
 * which is returned in place of the text. Reading parses the text into a Node tree, then decodes
 * the tree into the target, so malformed text leaves the target alone. A Decoder adds a buffer,
 * scans it for the end of the next value and refills it as needed. The entry points are variables,
 * each holding its own copy of one configuration.
 */
#include "json/json.hpp"

#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "syntax.hpp"
#include "text.hpp"

namespace json {
namespace {

using detail::IsSpace;
using detail::Node;
using detail::Settings;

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
    const std::size_t n = detail::Utf8Length(s, i);
    if (n == 0) {
      out.append(s, start, i - start);
      out += "\\ufffd";
      start = ++i;
      continue;
    }
    // The test for n == 3 comes first because it guarantees that the bytes at i + 1 and i + 2
    // exist. The two separators are E2 80 A8 and E2 80 A9.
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
  // Bytes of 0x80 and above are copied unchecked, so a name has to be valid UTF-8 already for the
  // output to be so.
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

// Encode reports nothing itself: a failure stays in the writer until Finish, which has to be
// called on an rvalue because it gives the text away.
Result<std::string> marshal(const Settings& settings, const ValueRef& value) {
  detail::Writer w(settings);
  w.Encode(value);
  return std::move(w).Finish();
}

Result<void> unmarshal(const Settings& settings, std::string_view data,
                       TargetRef target) {
  // The whole text is parsed, and anything after the value rejected, before the target is touched.
  // A type error is different: it arises during decoding, when other parts of the target may
  // already have been set.
  Node root;
  if (const detail::Parsed parsed =
          detail::ParseValue(data, root, detail::Trailing::kRejected);
      parsed.fault) {
    return detail::SyntaxError(*parsed.fault, data);
  }
  return target.Decode(root, settings);
}

// Takes the settings by value because it changes the indent step for this call only. A bad prefix
// or indent is a mistake in the calling code, not in the data, so it is thrown instead of
// returned. An empty indent gives step 0, which is the compact form.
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
  // The lookup is linear and returns the first member of that name. A value that is not an object
  // gives null just as a missing name does, and the pointer returned refers into this value, so it
  // lasts only as long as the member does.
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

// Finds where a value ends without checking that it is valid; the parser does that later. All
// progress lives in the members, so a call with a longer buffer resumes at next and each byte is
// looked at once, even when a string or an escape is split between reads. The first byte scanned
// must not be white space.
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
      // A number or literal has no closing byte of its own, so it ends only where a delimiter is
      // seen. With "12" at the end of the buffer nothing is found yet, since the next read may
      // bring a "3".
      if (IsSpace(c) || c == '{' || c == '}' || c == '[' || c == ']' ||
          c == ',' || c == ':' || c == '"') {
        finish(next);
        return;  // the delimiter belongs to what follows
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      // The kind of bracket is not compared. A closing bracket as the first byte takes depth to -1
      // and ends the value at once, which leaves a one-byte text for the parser to reject.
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
  // The longest value, the most negative long long, takes 20 characters. to_chars writes no
  // terminator, so the end pointer it returns sets the length.
  char buf[32];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::Uint(unsigned long long n) {
  char buf[32];
  out_.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void Writer::Float(double n, int bits) {
  // JSON has no notation for these values. The null keeps the text well formed while the caller
  // goes on writing; the recorded error makes Finish drop the text.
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
  // A float is compared as a float because 1e-6f, widened to double, lies slightly below 1e-6 and
  // would be given an exponent. Zero is excluded so that it is written as 0 or -0.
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

// Invalid raw text becomes null without an error. Valid text is copied with its own spacing, even
// in indented output. Without validation only empty text is replaced, since it would leave a key
// or a comma with no value after it.
void Writer::Raw(std::string_view json) {
  if (settings_.validate_raw_json) {
    Node ignored;
    if (ParseValue(json, ignored, Trailing::kRejected).fault) {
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
      // When an opening call returns false no bracket was written, so the matching closing call
      // must be skipped too. This also stops the recursion at the depth limit.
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
      // Pointers are sorted instead of members, so the value stays unchanged and nothing large is
      // copied. The sort is stable, which keeps members of equal name in their order.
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
        // Names in a generic value are data, so they take the text table with its HTML escapes,
        // unlike the field names passed to Key.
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
  // After an error no further container is opened, which cuts the walk short. A caller that gets
  // false must write no members and no closing bracket.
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
  // empty_ holds one flag for each open bracket, so its size is the nesting depth and its last
  // entry tells whether the innermost container has a member yet.
  empty_.push_back(true);
  return true;
}

// Must run before each member or element, and only inside an open container, because it reads the
// last flag. The first member gets no comma.
void Writer::member() {
  if (!empty_.back()) {
    out_ += ',';
  }
  empty_.back() = false;
  lineBreak();
}

void Writer::close(char bracket) {
  // The indent is reduced before the line break so that the bracket lines up with the line that
  // opened it. A container without members gets no break and stays as [] or {}.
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
    // depth_ counts blanks, not levels: with a step of 4, a member two levels down is preceded by
    // 8.
    out_.append(depth_, ' ');
  }
}

void Writer::Fail(ErrorKind kind, std::string text) {
  // The first error wins, since later ones may only follow from it.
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

// Keeps the first mismatch and returns without stopping the decoding. The path names the place:
// "In" and "N" become "field In.N", and an empty path gives "value".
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

// Folds ASCII letters only, where the cases lie 32 apart. Other bytes have to match exactly, so
// the lengths must be equal as well.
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
    // from_chars accepts a minus sign but no plus sign.
    if (start < end && *start == '+') {
      ++start;
    }
    // An exponent too long for a long long is judged by its sign alone: e-999999999999999999999
    // means a tiny number.
    if (std::from_chars(start, end, exponent).ec ==
        std::errc::result_out_of_range) {
      return *start == '-';
    }
    // magnitude + exponent < 0, where the sum could overflow.
    return exponent < -magnitude;
  }
  return magnitude < 0;
}

// A number that does not fit is recorded in the state and its slot left alone, while its siblings
// are still decoded. In [1e400,2] the first element stays null.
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
      // from_chars gives the same error for too large and too small. A tiny number such as -1e-400
      // is accepted as the nearest value, a zero with its sign kept; 1e400 is a type error.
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
        // keys[i] belongs to items[i]. The new member is decoded in place through the reference
        // that emplace_back returns.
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
      // For b:1, a:2, b:3 the stable sort gives a:2, b:1, b:3. b:1 is skipped because its
      // neighbour has the same name, which leaves a:2, b:3. Members end up in key order, not input
      // order.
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
  // Checked before any decoding function runs, since those are handed the pointer to write
  // through.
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
        // Has to come before the read, which would otherwise take a byte from the stream with no
        // place to put it. The stream is held by reference and must outlive this source.
        if (buffer.empty()) {
          return std::size_t{0};
        }
        // One blocking byte, then whatever is already buffered: a decoder on
        // an interactive stream gets each value as soon as it is complete.
        const int c = in.get();
        if (c == std::istream::traits_type::eof()) {
          // get() returns the same value at the end of input and on failure; only bad() tells the
          // two apart.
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
        // Flushing here makes a failure of the device show up in this write, not in a later one.
        // The stream is held by reference and must outlive the sink.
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
  // The scan position counts from the start of the buffer, so it moves back by as much as was
  // erased. The end needs no such change, because this is called only while none has been found.
  value_end_.next -= pos_;
  pos_ = 0;

  // Read into a chunk of its own: growing buffer_ by a whole chunk per read
  // would cost a chunk's worth of work even for one-byte reads.
  char chunk[4096];
  Result<std::size_t> n = source_.Read(std::span<char>(chunk));
  if (!n) {
    return n.error();
  }
  // A read of zero bytes means the end of input, so a source with nothing ready yet has to wait
  // instead of returning 0.
  if (n.value() == 0) {
    eof_ = true;
  }
  // The cap keeps a source that reports more than it was given room for from making the append
  // read past the chunk.
  buffer_.append(chunk, std::min(n.value(), sizeof chunk));
  return {};
}

Result<void> Decoder::Decode(TargetRef target) {
  // Syntax and read errors are final and are returned again by later calls. Type errors are not
  // stored: the value has been consumed by then, so the next call goes on after it.
  if (failed_) {
    return *failed_;
  }
  while (true) {
    // White space is skipped only before a value has begun; after a refill in the middle of one,
    // the scan resumes where it was.
    if (!value_end_.started) {
      while (pos_ < buffer_.size() && IsSpace(buffer_[pos_])) {
        ++pos_;
      }
      value_end_.next = pos_;
    }
    if (pos_ < buffer_.size()) {
      value_end_.Scan(buffer_);
      // At the end of input the rest is parsed even if no end was found: "4" is then a complete
      // number, while "[1," becomes a syntax error.
      if (value_end_.found || eof_) {
        const std::size_t end =
            value_end_.found ? value_end_.end : buffer_.size();
        const std::string_view text =
            std::string_view(buffer_).substr(pos_, end - pos_);
        detail::Node node;
        const detail::Parsed parsed =
            detail::ParseValue(text, node, detail::Trailing::kAllowed);
        if (parsed.fault) {
          // The parser counts from the start of this value. The base adds what was dropped from
          // the buffer and what lies before pos_, so that the error gives its place in the whole
          // input.
          detail::Position base = dropped_;
          base.Advance(std::string_view(buffer_).substr(0, pos_));
          failed_ = detail::SyntaxError(*parsed.fault, text, base);
          return *failed_;
        }
        // Bytes the scan took for part of a number ("1x") are left for the
        // next call, which reports them.
        pos_ += parsed.end;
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

// The text is complete before the sink sees it, so an encoding error writes nothing, and value and
// line feed go out in a single write.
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

// The configuration is copied into the function object. These functions call the internal ones and
// not each other, so assigning to Marshal does not change MarshalIndent or the encoders.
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
