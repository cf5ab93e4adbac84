#pragma once

// The JSON module: one fixed configuration of our JSON codec and its five
// entry points, Marshal, Unmarshal, MarshalIndent, NewDecoder and NewEncoder.
// Callers never choose or pass a configuration; the entry points carry it.
//
// The configuration: compact output (indented only through MarshalIndent),
// text values escaped by the HTML-safe table, object keys of maps written in
// ascending byte order, ready-made JSON (RawMessage) validated before it is
// copied, and decoding that matches member names to fields exactly first and
// then without regard to ASCII case, skipping members that match no field.
//
// How a C++ type maps to JSON:
//   bool                          true / false
//   integers (not char), floats   numbers; NaN and infinities are an error
//   std::string, std::string_view text (const char* and char arrays: encode
//   only) std::optional, unique_ptr,    the value, or null when there is none
//     shared_ptr, T* (encode only)
//   vector, deque, list, array    arrays
//   map, unordered_map            objects; keys are text or integers, written
//                                 in byte order and escaped like text values
//                                 (field names only escape " \ and controls)
//   a record with json::Fields<T> objects, one member per field (below)
//   json::Value                   any JSON value
//   json::RawMessage              ready-made JSON text, kept as written
//
// A record is declared once, by a field table next to its type:
//
//   template <>
//   struct json::Fields<Config> {
//     static constexpr std::tuple list{
//         json::Field("I18n", &Config::I18n),
//         json::Field("Token", &Config::Token, "token,omitempty"),
//     };
//   };
//
// The first argument is the field's declared name; the third, optional, is its
// annotation as the JSON name and options. A field's JSON name is the
// annotation's name when it has one, else the declared name as cased. A field
// annotated "-", and one whose declared name begins with a lower-case letter
// or '_', is neither written nor read. "omitempty" leaves the field out when
// its value is empty (false, 0, empty text or container, no value).

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace json {

// --- Interface ---

// --- Errors ---

enum class ErrorKind {
  kSyntax,       // the input is not JSON; offset() is where it went wrong
  kType,         // a JSON value does not fit the destination's type
  kUnsupported,  // a value has no JSON form (NaN, infinities, too deep)
  kIO,           // the byte source or sink failed
  kEndOfInput,   // a Decoder found nothing but white space left
};

class Error {
 public:
  explicit Error(ErrorKind kind, std::string text, std::size_t offset = 0)
      : kind_(kind), text_(std::move(text)), offset_(offset) {}

  ErrorKind kind() const { return kind_; }
  const std::string& Text() const { return text_; }
  // Byte offset into the input of a syntax error, else 0.
  std::size_t offset() const { return offset_; }

 private:
  ErrorKind kind_;
  std::string text_;
  std::size_t offset_;
};

// A value of type T, or an Error.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}      // NOLINT: implicit on purpose
  Result(Error error) : v_(std::move(error)) {}  // NOLINT

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & {
    assert(ok());
    return std::get<0>(v_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(v_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(v_));
  }
  const Error& error() const {
    assert(!ok());
    return std::get<1>(v_);
  }

 private:
  std::variant<T, Error> v_;
};

// Success or an Error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}  // NOLINT

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Error& error() const {
    assert(!ok());
    return *error_;
  }

 private:
  std::optional<Error> error_;
};

// --- Values ---

// Ready-made JSON text. Encoding checks that it parses and writes it as it
// stands, or writes null when it does not parse; decoding stores the
// member's bytes as they stood in the input.
struct RawMessage {
  std::string text;
  friend bool operator==(const RawMessage&, const RawMessage&) = default;
};

// Any JSON value. Numbers are doubles. Objects decoded from JSON hold their
// members sorted by key, one per key (the last one in the input wins).
class Value {
 public:
  using Array = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Object = std::vector<Member>;
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

  Value() = default;
  Value(std::nullptr_t) {}     // NOLINT
  Value(bool b) : data_(b) {}  // NOLINT
  template <typename N>
  requires(std::is_arithmetic_v<N> && !std::same_as<N, bool> &&
           !std::same_as<N, char>) Value(N n)
      : data_(static_cast<double>(n)) {}           // NOLINT
  Value(std::string s) : data_(std::move(s)) {}    // NOLINT
  Value(const char* s) : data_(std::string(s)) {}  // NOLINT
  Value(Array a) : data_(std::move(a)) {}          // NOLINT
  Value(Object o) : data_(std::move(o)) {}         // NOLINT

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  // Each accessor requires its kind.
  bool AsBool() const { return std::get<bool>(data_); }
  double AsNumber() const { return std::get<double>(data_); }
  const std::string& AsString() const { return std::get<std::string>(data_); }
  const Array& AsArray() const { return std::get<Array>(data_); }
  const Object& AsObject() const { return std::get<Object>(data_); }
  // The member `key` of an object, or nullptr (also when this is no object).
  const Value* Find(std::string_view key) const;

  friend bool operator==(const Value& a, const Value& b) {
    return a.data_ == b.data_;
  }

 private:
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> data_;
};

// --- Field tables ---

// Specialise for each record type: a static constexpr `list`, a std::tuple of
// json::Field(...), one per field in declaration order (see the top of this
// file). The specialisation must be visible wherever the record is encoded or
// decoded.
template <typename T>
struct Fields;

template <typename T, typename M>
struct FieldDef {
  std::string_view name;  // the JSON name
  M T::*member;
  bool skip = false;        // annotated "-" or not exported
  bool omit_empty = false;  // annotated ",omitempty"
};

// A field of record T: its declared name, the member, and its annotation
// ("name", "name,omitempty", ",omitempty", "-" or nothing).
template <typename T, typename M>
constexpr FieldDef<T, M> Field(std::string_view declared, M T::*member,
                               std::string_view tag = {});

// --- Type-erased references to the values encoded and decoded ---

namespace detail {
class Writer;
struct Node;
struct DecodeState;
struct Settings;
}  // namespace detail

// A reference to any value that has a JSON form. Made implicitly, so that
// `Marshal(config)` reads as it should; it must not outlive the value.
class ValueRef {
 public:
  template <typename T>
  requires(!std::same_as<std::remove_cvref_t<T>, ValueRef>)
      ValueRef(const T& value);  // NOLINT: implicit on purpose

 private:
  friend class detail::Writer;
  const void* p_;
  void (*encode_)(detail::Writer&, const void*);
};

// A pointer to a destination value of Unmarshal or Decoder::Decode; a null
// pointer makes the call fail.
class TargetRef {
 public:
  template <typename T>
  requires(!std::is_const_v<T>)
      TargetRef(T* target);     // NOLINT: implicit on purpose
  TargetRef(std::nullptr_t) {}  // NOLINT

  // Fills the target from `node`, for Unmarshal and Decoder.
  Result<void> Decode(const detail::Node& node,
                      const detail::Settings& settings) const;

 private:
  void* p_ = nullptr;
  void (*decode_)(const detail::Node&, void*, detail::DecodeState&) = nullptr;
};

// --- Byte sources and sinks ---

// Where a Decoder reads: a std::istream, or a function that fills the front
// of its buffer and gives the count, 0 meaning the end of input.
class Source {
 public:
  using ReadFunc = std::function<Result<std::size_t>(std::span<char> buffer)>;

  Source(std::istream& in);  // NOLINT: `in` must outlive the decoder
  template <typename F>
  requires std::is_invocable_r_v<Result<std::size_t>, F&, std::span<char>>
  Source(F read) : read_(std::move(read)) {}  // NOLINT

  Result<std::size_t> Read(std::span<char> buffer) { return read_(buffer); }

 private:
  ReadFunc read_;
};

// Where an Encoder writes: a std::ostream, or a function that writes all of
// its bytes or reports why it could not.
class Sink {
 public:
  using WriteFunc = std::function<Result<void>(std::string_view bytes)>;

  Sink(std::ostream& out);  // NOLINT: `out` must outlive the encoder
  template <typename F>
  requires std::is_invocable_r_v<Result<void>, F&, std::string_view> Sink(
      F write)
      : write_(std::move(write)) {}  // NOLINT

  Result<void> Write(std::string_view bytes) { return write_(bytes); }

 private:
  WriteFunc write_;
};

// --- The codec configuration ---

namespace detail {

// The settings of one codec configuration. Only the module builds one; it is
// immutable once built. The configuration has no float cut-off, keeps numbers
// as doubles when decoding into Value, takes names from the field tables, and
// writes fields without an annotation too; the codec has no other modes.
struct Settings {
  std::size_t indent_step = 0;  // blanks per level; 0 writes compact JSON
  bool escape_html = true;      // & < > in text values as \u0026 \u003c \u003e
  bool sort_map_keys = true;    // map members in ascending byte order of keys
  bool validate_raw_json =
      true;  // RawMessage that does not parse is written null
  bool case_sensitive = false;  // no fallback to case-insensitive matching
};

// Deepest nesting of arrays and objects the codec reads or writes. Deeper
// input is an error rather than a risk to the stack.
inline constexpr int kMaxDepth = 1000;

}  // namespace detail

// --- Decoder and Encoder ---

namespace detail {

// A place in the input, for error messages.
struct Position {
  std::size_t offset = 0;
  std::size_t line = 1;
  std::size_t column = 1;  // in bytes

  void Advance(std::string_view text);
};

// Finds where one JSON value ends in bytes that arrive piece by piece,
// without checking them, so that a Decoder parses each value once however
// small its reads are. The parser judges the bytes afterwards.
struct ValueEnd {
  std::size_t next = 0;  // the next byte to look at
  std::int64_t depth = 0;
  bool started = false;
  bool in_string = false;
  bool escape = false;
  bool scalar = false;  // a number or literal, which only a delimiter ends
  bool found = false;
  std::size_t end = 0;  // one past the value, once found

  void Scan(std::string_view buffer);
};

}  // namespace detail

// Reads successive JSON values from a source; made by NewDecoder. Serves one
// thread at a time.
class Decoder {
 public:
  Decoder(const detail::Settings& settings, Source source);

  // Reads the next value into `target`. White space may separate values. When
  // only white space is left the error's kind is kEndOfInput. A syntax or
  // read error is final: every later call reports it again.
  Result<void> Decode(TargetRef target);

 private:
  Result<void> fill();

  detail::Settings settings_;
  Source source_;
  std::string buffer_;
  std::size_t pos_ = 0;       // start of the unread part of buffer_
  detail::Position dropped_;  // where buffer_ starts in the whole input
  detail::ValueEnd value_end_;
  bool eof_ = false;
  std::optional<Error> failed_;
};

// Writes JSON values to a sink; made by NewEncoder. Serves one thread at a
// time.
class Encoder {
 public:
  Encoder(const detail::Settings& settings, Sink sink);

  // Writes `value` followed by one LF in one write. An encoding error writes
  // nothing; a failed write gives the sink's error.
  Result<void> Encode(ValueRef value);

 private:
  detail::Settings settings_;
  Sink sink_;
};

// --- The entry points ---
// Variables bound once at start-up to the module's configuration. They are
// set during static initialisation of this module's translation unit, so they
// must not be called from static initialisers of other translation units.

using MarshalFunc = std::function<Result<std::string>(ValueRef value)>;
using UnmarshalFunc =
    std::function<Result<void>(std::string_view data, TargetRef target)>;
// A non-empty `prefix`, or an `indent` with anything but blanks, is a
// programming error: the call throws std::logic_error ("prefix is not
// supported", checked first, or "indent can only be space"), which nobody is
// meant to catch. The indentation step is the number of blanks.
using MarshalIndentFunc = std::function<Result<std::string>(
    ValueRef value, std::string_view prefix, std::string_view indent)>;
using NewDecoderFunc = std::function<Decoder(Source source)>;
using NewEncoderFunc = std::function<Encoder(Sink sink)>;

// The value's compact JSON text, with no line end.
extern MarshalFunc Marshal;
// Reads one JSON value, with nothing but white space after it, into `target`.
// Members that match no field are skipped. A value whose type does not fit
// its destination is left out and the first such error is reported once the
// rest has been decoded; a syntax error leaves the target untouched.
extern UnmarshalFunc Unmarshal;
// The value's JSON text indented by `indent`, with no line end.
extern MarshalIndentFunc MarshalIndent;
extern NewDecoderFunc NewDecoder;
extern NewEncoderFunc NewEncoder;

}  // namespace json

// Templates and inline definitions behind the declarations above.
#include "json/impl/json_inl.hpp"  // IWYU pragma: export
