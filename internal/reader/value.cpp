#include "reader/value.hpp"

#include <utility>

#include "base/text.hpp"

namespace reader {

Value Value::Bool(bool b) {
  Value v;
  v.kind_ = Kind::kBool;
  v.b_ = b;
  return v;
}

Value Value::Int(int64_t i) {
  Value v;
  v.kind_ = Kind::kInt;
  v.i_ = i;
  return v;
}

Value Value::Float(double d) {
  Value v;
  v.kind_ = Kind::kFloat;
  v.d_ = d;
  return v;
}

Value Value::String(std::string s) {
  Value v;
  v.kind_ = Kind::kString;
  v.s_ = std::move(s);
  return v;
}

Value Value::MakeList(List items) {
  Value v;
  v.kind_ = Kind::kList;
  v.list_ = std::move(items);
  return v;
}

Value Value::MakeTable(Table members) {
  Value v;
  v.kind_ = Kind::kTable;
  v.table_ = std::move(members);
  return v;
}

namespace {

Value lowerValue(const Value& v) {
  if (v.is_table()) {
    return Value::MakeTable(LowerCaseKeys(v.as_table()));
  }
  if (v.is_list()) {
    List items;
    items.reserve(v.as_list().size());
    for (const Value& item : v.as_list()) {
      items.push_back(lowerValue(item));
    }
    return Value::MakeList(std::move(items));
  }
  return v;
}

}  // namespace

Table LowerCaseKeys(const Table& table) {
  Table out;
  for (const auto& [key, value] : table) {
    out.insert_or_assign(base::LowerAscii(key), lowerValue(value));
  }
  return out;
}

const char* KindName(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::kNull:
      return "nil";
    case Value::Kind::kBool:
      return "bool";
    case Value::Kind::kInt:
      return "int";
    case Value::Kind::kFloat:
      return "float64";
    case Value::Kind::kString:
      return "string";
    case Value::Kind::kList:
      return "slice";
    case Value::Kind::kTable:
      return "map";
  }
  return "unknown";
}

}  // namespace reader
