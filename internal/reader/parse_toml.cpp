#include <toml++/toml.h>

#include <exception>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 1000;

// The library bounds nested arrays and inline tables itself, but not dotted
// keys and table headers, and it builds and frees its tree recursively: some
// ten thousand key parts overflow the stack. A key or header sits on one line,
// and so does an inline table, so counting the dots on each line outside
// strings and comments bounds the depth (floats add one dot each). Lines with
// more dots than this are refused before the library sees the text.
constexpr size_t kMaxDotsPerLine = 4000;

// The number of the first line that has too many dots, or 0.
size_t lineWithTooManyDots(std::string_view text) {
  size_t line = 1;
  size_t dots = 0;
  size_t i = 0;
  auto newline = [&] {
    ++line;
    dots = 0;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      newline();
      ++i;
    } else if (c == '#') {
      while (i < text.size() && text[i] != '\n') {
        ++i;
      }
    } else if (c == '"' || c == '\'') {
      const bool multi = text.substr(i, 3) == std::string(3, c);
      const std::string_view close =
          multi ? text.substr(i, 3) : text.substr(i, 1);
      i += close.size();
      while (i < text.size()) {
        if (c == '"' && text[i] == '\\') {
          i += 2;
          continue;
        }
        if (text.substr(i, close.size()) == close) {
          i += close.size();
          break;
        }
        if (text[i] == '\n') {
          if (!multi) {
            break;  // an unclosed string; the parser reports it
          }
          newline();
        }
        ++i;
      }
    } else {
      if (c == '.' && ++dots > kMaxDotsPerLine) {
        return line;
      }
      ++i;
    }
  }
  return 0;
}

base::Error errorAt(const toml::source_position& pos,
                    std::string_view message) {
  return base::Error::Msg("line " + std::to_string(pos.line) + ", column " +
                          std::to_string(pos.column) + ": " +
                          std::string(message));
}

template <typename T>
std::string tomlText(const T& value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

base::Result<Value> convert(const toml::node& node, int depth) {
  if (depth > kMaxDepth) {
    return errorAt(
        node.source().begin,
        "nesting is deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  switch (node.type()) {
    case toml::node_type::table: {
      Table members;
      for (const auto& [key, member] : *node.as_table()) {
        auto v = convert(member, depth + 1);
        if (!v) {
          return v.error();
        }
        members.emplace(std::string(key.str()), std::move(*v));
      }
      return Value::MakeTable(std::move(members));
    }
    case toml::node_type::array: {
      List items;
      for (const toml::node& item : *node.as_array()) {
        auto v = convert(item, depth + 1);
        if (!v) {
          return v.error();
        }
        items.push_back(std::move(*v));
      }
      return Value::MakeList(std::move(items));
    }
    case toml::node_type::string:
      return Value::String(node.as_string()->get());
    case toml::node_type::integer:
      return Value::Int(node.as_integer()->get());
    case toml::node_type::floating_point:
      return Value::Float(node.as_floating_point()->get());
    case toml::node_type::boolean:
      return Value::Bool(node.as_boolean()->get());
    case toml::node_type::date:
      return Value::String(tomlText(node.as_date()->get()));
    case toml::node_type::time:
      return Value::String(tomlText(node.as_time()->get()));
    case toml::node_type::date_time:
      return Value::String(tomlText(node.as_date_time()->get()));
    default:
      return Value();
  }
}

}  // namespace

base::Result<Table> ParseToml(std::string_view text) {
  if (size_t line = lineWithTooManyDots(text); line != 0) {
    return base::Error::Msg("line " + std::to_string(line) + ": more than " +
                            std::to_string(kMaxDotsPerLine) +
                            " dots outside strings; keys nest too deeply");
  }
  try {
    toml::table root = toml::parse(text);
    auto v = convert(root, 0);
    if (!v) {
      return v.error();
    }
    return std::move(v->as_table());
  } catch (const toml::parse_error& e) {
    return errorAt(e.source().begin, e.description());
  } catch (const std::exception& e) {
    return base::Error::Msg(e.what());
  }
}

}  // namespace reader
