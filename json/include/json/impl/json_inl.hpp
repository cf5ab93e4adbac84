#pragma once

// --- Inline implementations ---
// The templates behind json/json.hpp: field annotations, the encoding and
// decoding of each C++ type, and the type-erased references. Included at the
// end of json/json.hpp; callers read that file, not this one.

#include <algorithm>  // std::sort
#include <array>
#include <charconv>  // std::from_chars, std::to_chars
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>  // strnlen
#include <deque>
#include <list>
#include <memory>  // std::unique_ptr, std::shared_ptr
#include <optional>
#include <string>
#include <string_view>
#include <tuple>  // std::apply
#include <type_traits>
#include <utility>
#include <vector>

#include "json/json.hpp"

namespace json {

template <typename T, typename M>
constexpr FieldDef<T, M> Field(std::string_view declared, M T::*member,
                               std::string_view tag) {
  FieldDef<T, M> f{declared, member};
  // Lower-case and '_' names are private to the record, as in code.
  if (declared.empty() || (declared[0] >= 'a' && declared[0] <= 'z') ||
      declared[0] == '_') {
    f.skip = true;
  }
  if (tag == "-") {
    f.skip = true;
    return f;
  }
  const std::size_t comma = tag.find(',');
  if (const std::string_view name = tag.substr(0, comma); !name.empty()) {
    f.name = name;
  }
  if (comma == std::string_view::npos) {
    return f;
  }
  std::string_view options = tag.substr(comma + 1);
  while (true) {
    const std::size_t next = options.find(',');
    if (options.substr(0, next) == "omitempty") {
      f.omit_empty = true;
    }
    if (next == std::string_view::npos) {
      break;
    }
    options = options.substr(next + 1);
  }
  return f;
}

namespace detail {

// The encoding side of the codec: the layout and the escaping tables.
class Writer {
 public:
  explicit Writer(const Settings& settings) : settings_(settings) {}

  void Null() { out_ += "null"; }
  void Bool(bool b) { out_ += b ? "true" : "false"; }
  void Int(long long n);
  void Uint(unsigned long long n);
  void Float(double n, int bits);
  void String(std::string_view text);  // the text-value table
  void Raw(std::string_view json);
  void Generic(const Value& value);

  // A false return means the writer has failed (too deep): skip the contents
  // and do not call the matching End.
  bool BeginObject();
  void Key(std::string_view name);     // a field name: the plain table
  void MapKey(std::string_view name);  // a map key: the text-value table
  void EndObject();
  bool BeginArray();
  void Element();
  void EndArray();

  void Encode(const ValueRef& ref) { ref.encode_(*this, ref.p_); }
  bool SortsMapKeys() const { return settings_.sort_map_keys; }
  void Fail(ErrorKind kind, std::string text);
  // The text written, or the first failure.
  Result<std::string> Finish() &&;

 private:
  bool open(char bracket);
  void member();
  void close(char bracket);
  void lineBreak();

  const Settings& settings_;
  std::string out_;
  std::size_t depth_ = 0;    // blanks before a member at this level
  std::vector<bool> empty_;  // per open container: nothing written yet
  std::optional<Error> error_;
};

// A parsed JSON value, as Unmarshal and Decoder hand it to the decoding.
struct Node {
  enum class Kind : std::uint8_t {
    kNull,
    kBool,
    kNumber,
    kString,
    kArray,
    kObject
  };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::string text;         // a string's decoded text, or a number as written
  std::string_view raw;     // the value's bytes in the input
  std::vector<Node> items;  // array elements, or object member values
  std::vector<std::string> keys;  // object member names, beside items
};

// The JSON word for a kind, as decoding errors name it.
std::string_view KindName(Node::Kind kind);

struct DecodeState {
  const Settings& settings;
  std::vector<std::string_view> path;  // field names down to the current value
  std::optional<Error> error;          // the first type error

  // Records "cannot unmarshal <what> into ... of type <type>" unless an
  // earlier error is recorded.
  void TypeError(std::string_view what, std::string_view type);
};

void DecodeGeneric(const Node& node, Value& out, DecodeState& state);
bool FoldEquals(std::string_view a, std::string_view b);
// Whether a well-formed number literal lies below 1 in magnitude; a literal
// too small for its type reads as zero, one too large is an error.
bool BelowOne(std::string_view literal);

template <typename T>
inline constexpr bool kAlwaysFalse = false;

template <typename T>
concept HasFields = requires {
  Fields<T>::list;
};

template <typename T>
concept Char = std::same_as<T, char> || std::same_as<T, wchar_t> ||
    std::same_as<T, char8_t> || std::same_as<T, char16_t> ||
    std::same_as<T, char32_t>;

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !Char<T>;

template <typename T>
concept Text =
    std::same_as<T, std::string> || std::same_as<T, std::string_view>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <typename T>
struct IsSmartPtr : std::false_type {};
template <typename U, typename D>
struct IsSmartPtr<std::unique_ptr<U, D>> : std::true_type {};
template <typename U>
struct IsSmartPtr<std::shared_ptr<U>> : std::true_type {};

// Sequences that grow as elements arrive.
template <typename T>
struct IsList : std::false_type {};
template <typename U, typename A>
struct IsList<std::vector<U, A>> : std::true_type {};
template <typename U, typename A>
struct IsList<std::deque<U, A>> : std::true_type {};
template <typename U, typename A>
struct IsList<std::list<U, A>> : std::true_type {};

template <typename T>
struct IsStdArray : std::false_type {};
template <typename U, std::size_t N>
struct IsStdArray<std::array<U, N>> : std::true_type {};

template <typename T>
concept MapLike = requires {
  typename T::key_type;
  typename T::mapped_type;
}
&&(std::same_as<typename T::key_type, std::string> ||
   Integer<typename T::key_type>);

// Values that are absent when empty: optional and smart pointers.
template <typename T>
concept Nullable = IsOptional<T>::value || IsSmartPtr<T>::value;

template <typename T>
std::string_view TypeName() {
  if constexpr (HasFields<T>) {
    return "record";
  } else if constexpr (std::same_as<T, bool>) {
    return "bool";
  } else if constexpr (Integer<T>) {
    constexpr std::array<std::string_view, 4> kSigned{"int8", "int16", "int32",
                                                      "int64"};
    constexpr std::array<std::string_view, 4> kUnsigned{"uint8", "uint16",
                                                        "uint32", "uint64"};
    constexpr std::size_t i = sizeof(T) == 1   ? 0
                              : sizeof(T) == 2 ? 1
                              : sizeof(T) == 4 ? 2
                                               : 3;
    return std::is_signed_v<T> ? kSigned[i] : kUnsigned[i];
  } else if constexpr (std::floating_point<T>) {
    return sizeof(T) == sizeof(float) ? "float32" : "float64";
  } else if constexpr (Text<T>) {
    return "string";
  } else if constexpr (IsOptional<T>::value) {
    return TypeName<typename T::value_type>();
  } else if constexpr (IsSmartPtr<T>::value) {
    return TypeName<typename T::element_type>();
  } else if constexpr (MapLike<T>) {
    return "map";
  } else {
    return "array";
  }
}

template <typename T>
bool IsEmpty(const T& v) {
  if constexpr (HasFields<T>) {
    return false;
  } else if constexpr (std::same_as<T, bool>) {
    return !v;
  } else if constexpr (std::is_arithmetic_v<T>) {
    return v == 0;
  } else if constexpr (std::same_as<T, RawMessage>) {
    return v.text.empty();
  } else if constexpr (std::same_as<T, Value>) {
    return v.kind() == Value::Kind::kNull;
  } else if constexpr (IsOptional<T>::value) {
    return !v.has_value();
  } else if constexpr (std::is_pointer_v<T> || IsSmartPtr<T>::value) {
    return v == nullptr;
  } else if constexpr (requires { v.empty(); }) {
    return v.empty();
  } else {
    return false;
  }
}

// --- Encoding: one step per shape of value ---

template <typename T>
void Encode(Writer& w, const T& v);

template <typename T, typename F>
void encodeField(Writer& w, const T& record, const F& field) {
  if (field.skip || (field.omit_empty && IsEmpty(record.*field.member))) {
    return;
  }
  w.Key(field.name);
  Encode(w, record.*field.member);
}

template <typename T>
void encodeRecord(Writer& w, const T& record) {
  if (!w.BeginObject()) {
    return;
  }
  std::apply(
      [&](const auto&... field) { (encodeField(w, record, field), ...); },
      Fields<T>::list);
  w.EndObject();
}

template <typename T>
void encodeNumber(Writer& w, T n) {
  if constexpr (std::floating_point<T>) {
    w.Float(static_cast<double>(n), sizeof(T) == sizeof(float) ? 32 : 64);
  } else if constexpr (std::is_signed_v<T>) {
    w.Int(n);
  } else {
    w.Uint(n);
  }
}

// Optional values, smart and plain pointers: the value, or null.
template <typename T>
void encodeReferenced(Writer& w, const T& v) {
  if (v) {
    Encode(w, *v);
  } else {
    w.Null();
  }
}

template <typename K>
std::string keyText(const K& key) {
  if constexpr (Integer<K>) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, key).ptr;
    return std::string(buf, end);
  } else {
    return key;
  }
}

template <typename T>
void encodeMap(Writer& w, const T& map) {
  std::vector<std::pair<std::string, const typename T::mapped_type*>> members;
  members.reserve(map.size());
  for (const auto& [key, value] : map) {
    members.emplace_back(keyText(key), &value);
  }
  if (w.SortsMapKeys()) {
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  if (!w.BeginObject()) {
    return;
  }
  for (const auto& [key, value] : members) {
    w.MapKey(key);
    Encode(w, *value);
  }
  w.EndObject();
}

template <typename T>
void encodeSequence(Writer& w, const T& sequence) {
  if (!w.BeginArray()) {
    return;
  }
  for (const auto& element : sequence) {
    w.Element();
    Encode(w, element);
  }
  w.EndArray();
}

template <typename T>
void Encode(Writer& w, const T& v) {
  if constexpr (HasFields<T>) {
    encodeRecord(w, v);
  } else if constexpr (std::same_as<T, Value>) {
    w.Generic(v);
  } else if constexpr (std::same_as<T, RawMessage>) {
    w.Raw(v.text);
  } else if constexpr (std::same_as<T, bool>) {
    w.Bool(v);
  } else if constexpr (Integer<T> || std::floating_point<T>) {
    encodeNumber(w, v);
  } else if constexpr (Text<T>) {
    w.String(v);
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
    if (v == nullptr) {
      w.Null();
    } else {
      w.String(v);
    }
  } else if constexpr (std::is_array_v<T> &&
                       std::same_as<std::remove_cv_t<std::remove_extent_t<T>>,
                                    char>) {
    w.String(std::string_view(v, strnlen(v, std::extent_v<T>)));
  } else if constexpr (Nullable<T> || std::is_pointer_v<T>) {
    encodeReferenced(w, v);
  } else if constexpr (MapLike<T>) {
    encodeMap(w, v);
  } else if constexpr (IsList<T>::value || IsStdArray<T>::value) {
    encodeSequence(w, v);
  } else {
    static_assert(
        kAlwaysFalse<T>,
        "no JSON form for this type; give the record a json::Fields<T>");
  }
}

// --- Decoding: one step per shape of destination ---

template <typename T>
void Decode(const Node& n, T& out, DecodeState& st);

// Whether `n` is of `kind`; records the type error when it is not.
template <typename T>
bool expectKind(const Node& n, Node::Kind kind, DecodeState& st) {
  if (n.kind == kind) {
    return true;
  }
  st.TypeError(KindName(n.kind), TypeName<T>());
  return false;
}

template <typename T>
bool parseNumber(const std::string& literal, T& out) {
  if constexpr (Integer<T>) {
    if (literal.find_first_of(".eE") != std::string::npos) {
      return false;
    }
  }
  const char* end = literal.data() + literal.size();
  const auto [ptr, ec] = std::from_chars(literal.data(), end, out);
  if constexpr (std::floating_point<T>) {
    if (ec == std::errc::result_out_of_range && ptr == end &&
        BelowOne(literal)) {
      out = literal[0] == '-' ? -T(0) : T(0);
      return true;
    }
  }
  return ec == std::errc() && ptr == end;
}

// null empties the holder; anything else fills it, made when missing.
template <typename T>
void decodeNullable(const Node& n, T& out, DecodeState& st) {
  if (n.kind == Node::Kind::kNull) {
    out.reset();
    return;
  }
  if (!out) {
    if constexpr (IsOptional<T>::value) {
      out.emplace();
    } else {
      out.reset(new typename T::element_type());
    }
  }
  Decode(n, *out, st);
}

// Decodes member `key` into the field when its name matches; true if it did.
template <typename T, typename F>
bool decodeField(const Node& n, std::string_view key, T& record, const F& field,
                 bool fold, DecodeState& st) {
  if (field.skip || !(fold ? FoldEquals(field.name, key) : field.name == key)) {
    return false;
  }
  st.path.push_back(field.name);
  Decode(n, record.*field.member, st);
  st.path.pop_back();
  return true;
}

// Each member goes to the field of its exact name, else to the first field
// whose name matches it without regard to case; others are skipped.
template <typename T>
void decodeRecord(const Node& n, T& out, DecodeState& st) {
  if (!expectKind<T>(n, Node::Kind::kObject, st)) {
    return;
  }
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    const std::string& key = n.keys[i];
    const auto match = [&](bool fold) {
      return std::apply(
          [&](const auto&... field) {
            return (decodeField(n.items[i], key, out, field, fold, st) || ...);
          },
          Fields<T>::list);
    };
    if (!match(false) && !st.settings.case_sensitive) {
      match(true);
    }
  }
}

template <typename T>
void decodeNumber(const Node& n, T& out, DecodeState& st) {
  if (!expectKind<T>(n, Node::Kind::kNumber, st)) {
    return;
  }
  T value{};
  if (!parseNumber(n.text, value)) {
    st.TypeError("number " + n.text, TypeName<T>());
    return;
  }
  out = value;
}

// Members are added to what the map holds; a key given again replaces.
template <typename T>
void decodeMap(const Node& n, T& out, DecodeState& st) {
  if (!expectKind<T>(n, Node::Kind::kObject, st)) {
    return;
  }
  using Key = typename T::key_type;
  for (std::size_t i = 0; i < n.items.size(); ++i) {
    Key key{};
    if constexpr (Integer<Key>) {
      if (!parseNumber(n.keys[i], key)) {
        st.TypeError("number " + n.keys[i], TypeName<Key>());
        continue;
      }
    } else {
      key = n.keys[i];
    }
    typename T::mapped_type element{};
    Decode(n.items[i], element, st);
    out.insert_or_assign(std::move(key), std::move(element));
  }
}

template <typename T>
void decodeList(const Node& n, T& out, DecodeState& st) {
  if (!expectKind<T>(n, Node::Kind::kArray, st)) {
    return;
  }
  out.clear();
  for (const Node& item : n.items) {
    typename T::value_type element{};  // not emplace_back: vector<bool>
    Decode(item, element, st);
    out.push_back(std::move(element));
  }
}

// Extra elements are dropped, missing ones are zero.
template <typename T>
void decodeFixedArray(const Node& n, T& out, DecodeState& st) {
  if (!expectKind<T>(n, Node::Kind::kArray, st)) {
    return;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = typename T::value_type{};
    if (i < n.items.size()) {
      Decode(n.items[i], out[i], st);
    }
  }
}

template <typename T>
void Decode(const Node& n, T& out, DecodeState& st) {
  if constexpr (std::same_as<T, Value>) {
    DecodeGeneric(n, out, st);
  } else if constexpr (std::same_as<T, RawMessage>) {
    out.text.assign(n.raw);
  } else if constexpr (Nullable<T>) {
    decodeNullable(n, out, st);
  } else if (n.kind == Node::Kind::kNull) {
    // null leaves plain values as they are and empties containers.
    if constexpr (IsList<T>::value || MapLike<T>) {
      out.clear();
    }
  } else if constexpr (HasFields<T>) {
    decodeRecord(n, out, st);
  } else if constexpr (std::same_as<T, bool>) {
    if (expectKind<T>(n, Node::Kind::kBool, st)) {
      out = n.boolean;
    }
  } else if constexpr (Integer<T> || std::floating_point<T>) {
    decodeNumber(n, out, st);
  } else if constexpr (std::same_as<T, std::string>) {
    if (expectKind<T>(n, Node::Kind::kString, st)) {
      out = n.text;
    }
  } else if constexpr (MapLike<T>) {
    decodeMap(n, out, st);
  } else if constexpr (IsList<T>::value) {
    decodeList(n, out, st);
  } else if constexpr (IsStdArray<T>::value) {
    decodeFixedArray(n, out, st);
  } else {
    static_assert(
        kAlwaysFalse<T>,
        "cannot decode into this type; give the record a json::Fields<T>");
  }
}

template <typename T>
void encodeErased(Writer& w, const void* p) {
  Encode(w, *static_cast<const T*>(p));
}

template <typename T>
void decodeErased(const Node& n, void* p, DecodeState& st) {
  Decode(n, *static_cast<T*>(p), st);
}

}  // namespace detail

template <typename T>
requires(!std::same_as<std::remove_cvref_t<T>, ValueRef>) ValueRef::ValueRef(
    const T& value)
    : p_(&value), encode_(&detail::encodeErased<T>) {}

template <typename T>
requires(!std::is_const_v<T>) TargetRef::TargetRef(T* target)
    : p_(target), decode_(&detail::decodeErased<T>) {}

}  // namespace json
