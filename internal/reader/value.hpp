#pragma once

// The key tree: what every parser produces and what the reader resolves and
// decodes. Tables keep their keys sorted; the reader lower-cases them after
// parsing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace reader {

class Value;
using Table = std::map<std::string, Value>;
using List = std::vector<Value>;

// One value of the tree in 16 bytes: its kind and either the scalar itself,
// a text of up to 14 bytes, or a pointer to the longer text, list or table it
// owns. The owned storage never moves when the Value does, so moving a Value
// (as a vector growing or a map node being relinked does) copies 16 bytes and
// leaves null behind.
//
// Copying, comparing and destroying walk the tree with a stack of their own
// rather than by recursion, so a tree of any depth (key paths split at '.'
// make deep ones) is handled in bounded stack space.
class Value {
 public:
  enum class Kind : uint8_t {
    kNull,
    kBool,
    kInt,
    kFloat,
    kString,
    kList,
    kTable
  };

  Value() noexcept : rep_{} {}  // null
  Value(const Value& other);
  Value(Value&& other) noexcept : rep_(other.rep_) { other.rep_ = Rep{}; }
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value() {
    if (ownsStorage()) {
      release();
    }
  }

  static Value Bool(bool b);
  static Value Int(int64_t i);
  static Value Float(double d);
  static Value String(std::string s);
  static Value MakeList(List items = {});
  static Value MakeTable(Table members = {});

  Kind kind() const { return rep_.large.kind; }
  bool is_null() const { return kind() == Kind::kNull; }
  bool is_table() const { return kind() == Kind::kTable; }
  bool is_list() const { return kind() == Kind::kList; }

  // Each accessor gives the value of its kind; on a value of another kind the
  // const ones give false, 0, "" or an empty list or table, and as_list() and
  // as_table() first make the value an empty list or table.
  bool as_bool() const { return kind() == Kind::kBool && rep_.large.u.b; }
  int64_t as_int() const { return kind() == Kind::kInt ? rep_.large.u.i : 0; }
  double as_float() const {
    return kind() == Kind::kFloat ? rep_.large.u.d : 0;
  }
  std::string_view as_string() const;
  const List& as_list() const;
  List& as_list();
  const Table& as_table() const;
  Table& as_table();

  // Same kind and same contents; a float equals what == says it equals, so
  // NaN is equal to nothing.
  friend bool operator==(const Value& a, const Value& b);

 private:
  union Payload {
    bool b;
    int64_t i;
    double d;
    std::string* s;
    List* list;
    Table* table;
  };
  static constexpr size_t kInlineText = 14;
  // Two layouts over the same 16 bytes, sharing their first two members:
  // reading `kind` and `inline_size` through either is sound whichever
  // layout was written. `inline_size` is the length of an inline text plus
  // one, and 0 for every other value.
  struct Inline {
    Kind kind;
    uint8_t inline_size;
    char text[kInlineText];
  };
  struct Large {
    Kind kind;
    uint8_t inline_size;
    Payload u;
  };
  union Rep {
    Inline small;
    Large large;
  };

  bool ownsStorage() const {
    return kind() >= Kind::kString && rep_.large.inline_size == 0;
  }

  // Frees the owned storage and every value below it, without recursion.
  void release() noexcept;
  // Frees this value's own storage only; its members are scalars or hold
  // nothing by now.
  void releaseShallow() noexcept;
  // A copy of `other` with its own storage, containers left empty.
  static Value shallowCopy(const Value& other);

  Rep rep_;
};

static_assert(sizeof(Value) == 16, "the key tree's unit of memory");

// Lower-cases (ASCII) the keys of every table at every depth of `table`, in
// place. Where two keys differ only in case the value of the last one in the
// table's order survives.
void LowerCaseKeys(Table& table);

// The reader's word for a kind of value, as decoding messages show it:
// "nil", "bool", "int", "float64", "string", "slice", "map".
const char* KindName(Value::Kind kind);

}  // namespace reader
