#include "reader/value.hpp"

#include <utility>

namespace reader {

Value Value::Bool(bool b) {
  Value v;
  v.rep_.large.kind = Kind::kBool;
  v.rep_.large.u.b = b;
  return v;
}

Value Value::Int(int64_t i) {
  Value v;
  v.rep_.large.kind = Kind::kInt;
  v.rep_.large.u.i = i;
  return v;
}

Value Value::Float(double d) {
  Value v;
  v.rep_.large.kind = Kind::kFloat;
  v.rep_.large.u.d = d;
  return v;
}

Value Value::String(std::string s) {
  Value v;
  if (s.size() <= kInlineText) {
    v.rep_.small.kind = Kind::kString;
    v.rep_.small.inline_size = static_cast<uint8_t>(s.size() + 1);
    s.copy(v.rep_.small.text, s.size());
    return v;
  }
  v.rep_.large.u.s = new std::string(std::move(s));
  v.rep_.large.kind = Kind::kString;
  return v;
}

Value Value::MakeList(List items) {
  Value v;
  v.rep_.large.u.list = new List(std::move(items));
  v.rep_.large.kind = Kind::kList;
  return v;
}

Value Value::MakeTable(Table members) {
  Value v;
  v.rep_.large.u.table = new Table(std::move(members));
  v.rep_.large.kind = Kind::kTable;
  return v;
}

// --- Access ---

namespace {

const List kNoList;
const Table kNoTable;

}  // namespace

std::string_view Value::as_string() const {
  if (kind() != Kind::kString) {
    return {};
  }
  if (rep_.small.inline_size != 0) {
    return {rep_.small.text, size_t{rep_.small.inline_size} - 1u};
  }
  return *rep_.large.u.s;
}

const List& Value::as_list() const {
  return is_list() ? *rep_.large.u.list : kNoList;
}

List& Value::as_list() {
  if (!is_list()) {
    *this = MakeList();
  }
  return *rep_.large.u.list;
}

const Table& Value::as_table() const {
  return is_table() ? *rep_.large.u.table : kNoTable;
}

Table& Value::as_table() {
  if (!is_table()) {
    *this = MakeTable();
  }
  return *rep_.large.u.table;
}

// --- Lifetime ---

void Value::releaseShallow() noexcept {
  if (ownsStorage()) {
    switch (kind()) {
      case Kind::kString:
        delete rep_.large.u.s;
        break;
      case Kind::kList:
        delete rep_.large.u.list;
        break;
      case Kind::kTable:
        delete rep_.large.u.table;
        break;
      default:
        break;
    }
  }
  rep_ = Rep{};
}

namespace {

// A list or table with members: one whose release would go deeper.
bool holdsMembers(const Value& v) {
  return (v.is_list() && !v.as_list().empty()) ||
         (v.is_table() && !v.as_table().empty());
}

}  // namespace

void Value::release() noexcept {
  if (!holdsMembers(*this)) {
    releaseShallow();
    return;
  }
  // Members that hold members of their own move to `pending` before their
  // container is freed, so each free meets only scalars and empty
  // containers. Moving a value leaves null behind and allocates nothing but
  // `pending` itself.
  std::vector<Value> pending;
  auto detach = [&pending](Value& v) {
    if (v.is_list()) {
      for (Value& item : *v.rep_.large.u.list) {
        if (holdsMembers(item)) {
          pending.push_back(std::move(item));
        }
      }
    } else if (v.is_table()) {
      for (auto& [key, member] : *v.rep_.large.u.table) {
        if (holdsMembers(member)) {
          pending.push_back(std::move(member));
        }
      }
    }
    v.releaseShallow();
  };
  detach(*this);
  while (!pending.empty()) {
    Value v = std::move(pending.back());
    pending.pop_back();
    detach(v);
  }
}

Value Value::shallowCopy(const Value& other) {
  if (!other.ownsStorage()) {
    Value v;
    v.rep_ = other.rep_;
    return v;
  }
  switch (other.kind()) {
    case Kind::kList:
      return MakeList();
    case Kind::kTable:
      return MakeTable();
    default:
      return String(*other.rep_.large.u.s);
  }
}

Value::Value(const Value& other) : Value(shallowCopy(other)) {
  // Containers are copied level by level: each pending pair is a source
  // container and its empty copy. The copy's members are placed before any
  // of them is filled, so the pointers into them stay valid.
  std::vector<std::pair<const Value*, Value*>> pending;
  if (is_list() || is_table()) {
    pending.emplace_back(&other, this);
  }
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    if (from->is_list()) {
      const List& items = from->as_list();
      List& copy = to->as_list();
      copy.reserve(items.size());
      for (const Value& item : items) {
        copy.push_back(shallowCopy(item));
      }
      for (size_t i = 0; i < items.size(); ++i) {
        if (holdsMembers(items[i])) {
          pending.emplace_back(&items[i], &copy[i]);
        }
      }
    } else {
      Table& copy = to->as_table();
      for (const auto& [key, member] : from->as_table()) {
        auto it = copy.emplace_hint(copy.end(), key, shallowCopy(member));
        if (holdsMembers(member)) {
          pending.emplace_back(&member, &it->second);
        }
      }
    }
  }
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    *this = Value(other);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    // `other` may live inside this value's tree: take it out first; the old
    // tree leaves with `taken`.
    Value taken(std::move(other));
    std::swap(rep_, taken.rep_);
  }
  return *this;
}

namespace {

// Whether `x` and `y`, of one kind that holds no members, are equal.
bool sameScalar(const Value& x, const Value& y) {
  using Kind = Value::Kind;
  const Kind kind = x.kind();
  return kind == Kind::kNull ||
         (kind == Kind::kBool && x.as_bool() == y.as_bool()) ||
         (kind == Kind::kInt && x.as_int() == y.as_int()) ||
         (kind == Kind::kFloat && x.as_float() == y.as_float()) ||
         (kind == Kind::kString && x.as_string() == y.as_string());
}

}  // namespace

bool operator==(const Value& a, const Value& b) {
  std::vector<std::pair<const Value*, const Value*>> pending{{&a, &b}};
  while (!pending.empty()) {
    auto [x, y] = pending.back();
    pending.pop_back();
    if (x->kind() != y->kind()) {
      return false;
    }
    switch (x->kind()) {
      case Value::Kind::kList: {
        const List& xs = x->as_list();
        const List& ys = y->as_list();
        if (xs.size() != ys.size()) {
          return false;
        }
        for (size_t i = 0; i < xs.size(); ++i) {
          pending.emplace_back(&xs[i], &ys[i]);
        }
        break;
      }
      case Value::Kind::kTable: {
        const Table& xs = x->as_table();
        const Table& ys = y->as_table();
        if (xs.size() != ys.size()) {
          return false;
        }
        for (auto i = xs.begin(), j = ys.begin(); i != xs.end(); ++i, ++j) {
          if (i->first != j->first) {
            return false;
          }
          pending.emplace_back(&i->second, &j->second);
        }
        break;
      }
      default:
        if (!sameScalar(*x, *y)) {
          return false;
        }
        break;
    }
  }
  return true;
}

// --- Keys ---

namespace {

bool hasUpper(const std::string& s) {
  for (char c : s) {
    if (c >= 'A' && c <= 'Z') {
      return true;
    }
  }
  return false;
}

// Lower-cases the keys of `table` itself. Map nodes are moved, not copied:
// each key is changed in its node and the node relinked.
void lowerKeysOf(Table& table) {
  bool any = false;
  for (const auto& entry : table) {
    if (hasUpper(entry.first)) {
      any = true;
      break;
    }
  }
  if (!any) {
    return;
  }
  Table out;
  while (!table.empty()) {
    auto node = table.extract(table.begin());
    for (char& c : node.key()) {
      if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
      }
    }
    // In the table's order, so a later key that differs only in case wins.
    auto placed = out.insert(std::move(node));
    if (!placed.inserted) {
      placed.position->second = std::move(placed.node.mapped());
    }
  }
  table.swap(out);
}

}  // namespace

void LowerCaseKeys(Table& table) {
  std::vector<Value*> pending;
  auto visit = [&pending](Table& t) {
    lowerKeysOf(t);
    for (auto& [key, member] : t) {
      if (member.is_table() || member.is_list()) {
        pending.push_back(&member);
      }
    }
  };
  visit(table);
  while (!pending.empty()) {
    Value* v = pending.back();
    pending.pop_back();
    if (v->is_table()) {
      visit(v->as_table());
    } else {
      for (Value& item : v->as_list()) {
        if (item.is_table() || item.is_list()) {
          pending.push_back(&item);
        }
      }
    }
  }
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
