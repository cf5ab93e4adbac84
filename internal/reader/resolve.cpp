#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.hpp"
#include "proc/proc.hpp"
#include "reader/reader.hpp"

// Resolving key paths: the environment first, then the longest literal key.

namespace reader {

namespace {

// Key paths of the leaves of `table` (an empty table is no leaf).
void collectLeaves(const Table& table, const std::string& prefix,
                   std::vector<std::string>& out) {
  for (const auto& [key, value] : table) {
    std::string path = prefix.empty() ? key : prefix + "." + key;
    if (value.is_table()) {
      collectLeaves(value.as_table(), path, out);
    } else {
      out.push_back(std::move(path));
    }
  }
}

// The value at `path[from..]` in `table`: the longest leading part that is one
// literal key first, then the rest inside its value. Nothing when absent.
// Only prefixes that begin some key are tried, so a deep path costs no more
// than its length.
const Value* lookup(const Table& table, const std::vector<std::string>& path,
                    size_t from) {
  std::vector<std::pair<size_t, const Value*>>
      found;  // (end, value), shortest first
  std::string key = path[from];
  for (size_t end = from + 1;; ++end) {
    if (auto it = table.find(key); it != table.end()) {
      found.emplace_back(end, &it->second);
    }
    if (end == path.size()) {
      break;
    }
    key += '.';
    auto next = table.lower_bound(key);
    if (next == table.end() || next->first.compare(0, key.size(), key) != 0) {
      break;
    }
    key += path[end];
  }
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    const auto [end, value] = *it;
    if (end == path.size()) {
      return value;
    }
    if (value->is_table()) {
      return lookup(value->as_table(), path, end);
    }
  }
  return nullptr;
}

// Set and not empty: an empty variable counts as unset.
std::optional<std::string> envValue(const std::string& name) {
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
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (i > 0) {
        parent += '.';
      }
      parent += base::UpperAscii(path[i]);
      if (envValue(parent)) {
        return std::nullopt;
      }
    }
  }
  const Value* v = lookup(tree, path, 0);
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

}  // namespace

Table ResolveTree(const Table& tree, EnvOverrides env) {
  std::vector<std::string> keys;
  collectLeaves(tree, "", keys);
  std::sort(keys.begin(), keys.end());
  Table resolved;
  for (const std::string& key : keys) {
    if (auto v = resolve(tree, key, env)) {
      place(resolved, base::SplitDots(key), std::move(*v));
    }
  }
  return resolved;
}

}  // namespace reader
