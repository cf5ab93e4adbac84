#pragma once

// The key tree: what every parser produces and what the reader resolves and
// decodes. Tables keep their keys sorted; the reader lower-cases them after
// parsing.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace reader {

class Value;
using Table = std::map<std::string, Value>;
using List = std::vector<Value>;

class Value {
 public:
  enum class Kind { kNull, kBool, kInt, kFloat, kString, kList, kTable };

  Value() = default;  // null
  static Value Bool(bool b);
  static Value Int(int64_t i);
  static Value Float(double d);
  static Value String(std::string s);
  static Value MakeList(List items = {});
  static Value MakeTable(Table members = {});

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::kNull; }
  bool is_table() const { return kind_ == Kind::kTable; }
  bool is_list() const { return kind_ == Kind::kList; }

  bool as_bool() const { return b_; }
  int64_t as_int() const { return i_; }
  double as_float() const { return d_; }
  const std::string& as_string() const { return s_; }
  const List& as_list() const { return list_; }
  List& as_list() { return list_; }
  const Table& as_table() const { return table_; }
  Table& as_table() { return table_; }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  Kind kind_ = Kind::kNull;
  bool b_ = false;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
  List list_;
  Table table_;
};

// `table` with the keys of every table at every depth lower-cased (ASCII);
// where two keys differ only in case one of them survives.
Table LowerCaseKeys(const Table& table);

// The reader's word for a kind of value, as decoding messages show it:
// "nil", "bool", "int", "float64", "string", "slice", "map".
const char* KindName(Value::Kind kind);

}  // namespace reader
