#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.hpp"
#include "proc/proc.hpp"
#include "reader/reader.hpp"

// Resolving key paths: the environment first, then the longest literal key.

namespace reader {

namespace {

// Which key paths a record's decoding reads, followed part by part along a
// path. Decoding finds a field's key in the resolved tree, so a path whose
// first part names no field of the record only makes a key that nobody
// reads. Every other path is kept: below a text field the whole value shows
// in messages, and below a record field any key makes it a table.
class PathFilter {
 public:
  // Keeps every path when `record` is null.
  explicit PathFilter(const std::vector<Field>* record) : fields_(record) {}

  // Follows one more part; false when no path through it is kept.
  bool Enter(std::string_view part) {
    if (fields_ == nullptr) {
      return true;
    }
    const Field* match = nullptr;
    for (const Field& f : *fields_) {
      if (base::EqualFoldAscii(part, f.name)) {
        if (match != nullptr) {
          fields_ = nullptr;  // fields that differ only in case: keep all
          return true;
        }
        match = &f;
      }
    }
    if (match == nullptr) {
      if (depth_ == 0) {
        return false;
      }
      fields_ = nullptr;
      return true;
    }
    ++depth_;
    fields_ = match->text != nullptr ? nullptr : &match->fields;
    return true;
  }

  // Follows each part of `key`, split at '.' as resolution splits it.
  bool EnterKey(std::string_view key) {
    for (;;) {
      const size_t dot = key.find('.');
      if (!Enter(key.substr(0, dot))) {
        return false;
      }
      if (dot == std::string_view::npos) {
        return true;
      }
      key.remove_prefix(dot + 1);
    }
  }

 private:
  const std::vector<Field>* fields_;
  size_t depth_ = 0;
};

// Key paths of the leaves of `tree` (an empty table is no leaf) that
// `filter` keeps.
std::vector<std::string> collectLeaves(const Table& tree, PathFilter filter) {
  struct Pending {
    const Table* table;
    std::string prefix;
    PathFilter filter;
  };
  std::vector<std::string> out;
  std::vector<Pending> pending;
  pending.push_back({&tree, "", filter});
  while (!pending.empty()) {
    Pending p = std::move(pending.back());
    pending.pop_back();
    for (const auto& [key, value] : *p.table) {
      // Below an empty path a key begins the path again (see `path`).
      PathFilter f = p.prefix.empty() ? filter : p.filter;
      if (!f.EnterKey(key)) {
        continue;
      }
      std::string path = p.prefix.empty() ? key : p.prefix + "." + key;
      if (value.is_table()) {
        pending.push_back({&value.as_table(), std::move(path), f});
      } else {
        out.push_back(std::move(path));
      }
    }
  }
  return out;
}

// At most this many keys of a table that begin with the same parts are
// followed part by part; see lookup().
constexpr size_t kFewKeys = 8;

// Adds to `found` the keys among `keys` (each beginning with path[from..end)
// joined, `at` bytes long, and a '.') that are path[from..k) joined for some
// k > end, as (k, value). Each key is read once from `at` on.
void matchFew(std::vector<Table::const_iterator> keys,
              const std::vector<std::string>& path, size_t end, size_t at,
              std::vector<std::pair<size_t, const Value*>>& found) {
  for (; end < path.size() && !keys.empty(); ++end) {
    const std::string& part = path[end];
    std::vector<Table::const_iterator> longer;
    for (Table::const_iterator it : keys) {
      const std::string& key = it->first;
      if (key.compare(at, part.size(), part) != 0 ||
          key.size() < at + part.size()) {
        continue;
      }
      if (key.size() == at + part.size()) {
        found.emplace_back(end + 1, &it->second);
      } else if (key[at + part.size()] == '.') {
        longer.push_back(it);
      }
    }
    keys = std::move(longer);
    at += part.size() + 1;
  }
}

// The value at `path` in `table`: the longest leading part that is one
// literal key first, then the rest inside its value. Nothing when absent.
// Only prefixes that begin some key are tried, and once at most kFewKeys
// keys begin with the parts so far, those are read on from where they
// stand rather than searched for again: a path of many parts costs about
// its length.
const Value* lookup(const Table& root, const std::vector<std::string>& path) {
  const Table* table = &root;
  size_t from = 0;
  std::vector<std::pair<size_t, const Value*>> found;  // (end, value)
  for (;;) {
    found.clear();
    std::string key = path[from];
    for (size_t end = from + 1;; ++end) {
      if (auto it = table->find(key); it != table->end()) {
        found.emplace_back(end, &it->second);
      }
      if (end == path.size()) {
        break;
      }
      key += '.';
      auto next = table->lower_bound(key);
      std::vector<Table::const_iterator> few;
      for (auto it = next; it != table->end() && few.size() <= kFewKeys &&
                           it->first.compare(0, key.size(), key) == 0;
           ++it) {
        few.push_back(it);
      }
      if (few.empty()) {
        break;
      }
      if (few.size() <= kFewKeys) {
        matchFew(std::move(few), path, end, key.size(), found);
        break;
      }
      key += path[end];
    }
    const Table* inner = nullptr;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
      const auto [end, value] = *it;
      if (end == path.size()) {
        return value;
      }
      if (value->is_table()) {
        inner = &value->as_table();
        from = end;
        break;
      }
    }
    if (inner == nullptr) {
      return nullptr;
    }
    table = inner;
  }
}

// No variable has a longer name: Linux hands a new program at most 128 KiB
// for one variable, name and value, and Windows allows 32,767 UTF-16 units
// (at most three bytes each in UTF-8). Longer names are not looked up, so
// the parents of a key path of many parts cost about its length.
constexpr size_t kMaxVariableName = size_t{128} << 10;

// Set and not empty: an empty variable counts as unset.
std::optional<std::string> envValue(const std::string& name) {
  if (name.size() > kMaxVariableName) {
    return std::nullopt;
  }
  auto v = proc::Getenv(name);
  if (v && v->empty()) {
    return std::nullopt;
  }
  return v;
}

// The value of one key path, or nothing when it has none.
std::optional<Value> resolve(const Table& tree, const std::string& key_path,
                             EnvOverrides env) {
  const std::vector<std::string> path = base::SplitDots(key_path);
  if (env == EnvOverrides::kOn) {
    if (auto v = envValue(base::UpperAscii(key_path))) {
      return Value::String(std::move(*v));
    }
    // A set parent variable hides every key below it.
    std::string parent;
    for (size_t i = 0; i + 1 < path.size() && parent.size() <= kMaxVariableName;
         ++i) {
      if (i > 0) {
        parent += '.';
      }
      parent += base::UpperAscii(path[i]);
      if (envValue(parent)) {
        return std::nullopt;
      }
    }
  }
  const Value* v = lookup(tree, path);
  if (v == nullptr || v->is_null()) {
    return std::nullopt;
  }
  return *v;
}

// Puts `value` at `path` in `root`, replacing any non-table on the way.
void place(Table& root, const std::vector<std::string>& path, Value value) {
  Table* t = &root;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    Value& next = (*t)[path[i]];
    if (!next.is_table()) {
      next = Value::MakeTable();
    }
    t = &next.as_table();
  }
  (*t)[path.back()] = std::move(value);
}

Table resolveTree(const Table& tree, EnvOverrides env, PathFilter filter) {
  std::vector<std::string> keys = collectLeaves(tree, filter);
  std::sort(keys.begin(), keys.end());
  Table resolved;
  for (const std::string& key : keys) {
    if (auto v = resolve(tree, key, env)) {
      place(resolved, base::SplitDots(key), std::move(*v));
    }
  }
  return resolved;
}

}  // namespace

Table ResolveTree(const Table& tree, EnvOverrides env) {
  return resolveTree(tree, env, PathFilter(nullptr));
}

Table ResolveTree(const Table& tree, EnvOverrides env,
                  const std::vector<Field>& record) {
  return resolveTree(tree, env, PathFilter(&record));
}

}  // namespace reader
