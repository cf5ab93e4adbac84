// keytree <format> <file>: parses `file` as `format` with tavrin's own
// parsers, lower-cases the keys as the reader does, and prints the key tree as
// JSON with sorted keys. On a parse failure prints the message to standard
// error and exits with status 1; on a usage error with status 2.
//
// Meant for tests and for comparing a parser with other implementations of
// the same format side by side.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "proc/proc.hpp"
#include "reader/parsers.hpp"
#include "reader/value.hpp"

namespace {

nlohmann::json scalarJson(const reader::Value& v) {
  using Kind = reader::Value::Kind;
  switch (v.kind()) {
    case Kind::kBool:
      return v.as_bool();
    case Kind::kInt:
      return v.as_int();
    case Kind::kFloat:
      return v.as_float();
    case Kind::kString:
      return std::string(v.as_string());
    case Kind::kList:
      return nlohmann::json::array();
    case Kind::kTable:
      return nlohmann::json::object();
    default:
      return nullptr;
  }
}

// The tree as JSON, level by level rather than by recursion. Its depth is
// what the parsers allow, which the library's writer handles.
nlohmann::json toJson(const reader::Table& tree) {
  nlohmann::json root = nlohmann::json::object();
  std::vector<std::pair<const reader::Value*, nlohmann::json*>> pending;
  auto fillTable = [&pending](const reader::Table& table, nlohmann::json& out) {
    for (const auto& [key, member] : table) {
      nlohmann::json& slot = out[key] = scalarJson(member);
      if (member.is_table() || member.is_list()) {
        pending.emplace_back(&member, &slot);
      }
    }
  };
  fillTable(tree, root);
  while (!pending.empty()) {
    auto [v, out] = pending.back();
    pending.pop_back();
    if (v->is_table()) {
      fillTable(v->as_table(), *out);
    } else if (v->is_list()) {
      const reader::List& items = v->as_list();
      for (const reader::Value& item : items) {
        out->push_back(scalarJson(item));
      }
      // The array is complete: its elements stay where they are now.
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].is_table() || items[i].is_list()) {
          pending.emplace_back(&items[i], &(*out)[i]);
        }
      }
    }
  }
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: keytree <format> <file>\n";
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::cerr << "keytree: cannot open " << argv[2] << "\n";
    return 2;
  }
  const std::string text((std::istreambuf_iterator<char>(in)),
                         std::istreambuf_iterator<char>());
  auto tree = reader::Parse(argv[1], text, proc::Getenv);
  if (!tree) {
    std::cerr << "While parsing config: " << tree.error().Text() << "\n";
    return 1;
  }
  reader::LowerCaseKeys(*tree);
  const nlohmann::json out = toJson(*tree);
  // Bytes that are not UTF-8 show as U+FFFD rather than aborting the dump.
  std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
  return 0;
}
