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

#include "reader/parsers.hpp"
#include "reader/value.hpp"

namespace {

nlohmann::json toJson(const reader::Value& v) {
  using Kind = reader::Value::Kind;
  switch (v.kind()) {
    case Kind::kNull:
      return nullptr;
    case Kind::kBool:
      return v.as_bool();
    case Kind::kInt:
      return v.as_int();
    case Kind::kFloat:
      return v.as_float();
    case Kind::kString:
      return v.as_string();
    case Kind::kList: {
      nlohmann::json out = nlohmann::json::array();
      for (const reader::Value& item : v.as_list()) {
        out.push_back(toJson(item));
      }
      return out;
    }
    case Kind::kTable: {
      nlohmann::json out = nlohmann::json::object();
      for (const auto& [key, member] : v.as_table()) {
        out[key] = toJson(member);
      }
      return out;
    }
  }
  return nullptr;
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
  auto tree = reader::Parse(argv[1], text);
  if (!tree) {
    std::cerr << "While parsing config: " << tree.error().Text() << "\n";
    return 1;
  }
  const nlohmann::json out =
      toJson(reader::Value::MakeTable(reader::LowerCaseKeys(*tree)));
  // Bytes that are not UTF-8 show as U+FFFD rather than aborting the dump.
  std::cout << out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
  return 0;
}
