#include <yaml-cpp/depthguard.h>  // YAML::DeepRecursion
#include <yaml-cpp/yaml.h>

#include <charconv>  // std::from_chars
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reader/parsers.hpp"

namespace reader {
namespace {

constexpr int kMaxDepth = 1000;

constexpr std::string_view kTagPrefix = "tag:yaml.org,2002:";

base::Error errorAt(const YAML::Mark& mark, const std::string& message) {
  if (mark.is_null()) {
    return base::Error::Msg(message);
  }
  return base::Error::Msg("line " + std::to_string(mark.line + 1) +
                          ", column " + std::to_string(mark.column + 1) + ": " +
                          message);
}

bool allOf(std::string_view s, bool (*pred)(char)) {
  if (s.empty()) {
    return false;
  }
  for (char c : s) {
    if (!pred(c)) {
      return false;
    }
  }
  return true;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isOctal(char c) {
  return c >= '0' && c <= '7';
}
bool isHex(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<int64_t> parseInt(std::string_view s, int base) {
  int64_t v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  return v;
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool isDecimalFloat(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    ++i;
  }
  const size_t int_start = i;
  while (i < s.size() && isDigit(s[i])) {
    ++i;
  }
  const bool int_digits = i > int_start;
  size_t frac_digits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) {
      ++i, ++frac_digits;
    }
  }
  if (!int_digits && frac_digits == 0) {
    return false;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
      ++i;
    }
    if (!allOf(s.substr(i), isDigit)) {
      return false;
    }
    i = s.size();
  }
  return i == s.size();
}

std::optional<Value> parseFloat(std::string_view s) {
  if (s == ".inf" || s == ".Inf" || s == ".INF" || s == "+.inf" ||
      s == "+.Inf" || s == "+.INF") {
    return Value::Float(std::numeric_limits<double>::infinity());
  }
  if (s == "-.inf" || s == "-.Inf" || s == "-.INF") {
    return Value::Float(-std::numeric_limits<double>::infinity());
  }
  if (s == ".nan" || s == ".NaN" || s == ".NAN") {
    return Value::Float(std::numeric_limits<double>::quiet_NaN());
  }
  if (!isDecimalFloat(s)) {
    return std::nullopt;
  }
  std::string_view digits = s;
  if (!digits.empty() && digits[0] == '+') {
    digits.remove_prefix(1);
  }
  double d = 0;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), d);
  if (res.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double: infinity or zero, with its sign.
    const bool negative = digits[0] == '-';
    const bool tiny = digits.find_first_of("eE") != std::string_view::npos &&
                      digits[digits.find_first_of("eE") + 1] == '-';
    d = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return Value::Float(negative ? -d : d);
  }
  if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return Value::Float(d);
}

std::optional<Value> parseInteger(std::string_view s) {
  if (s.size() > 2 && s[0] == '0' && s[1] == 'o' &&
      allOf(s.substr(2), isOctal)) {
    auto v = parseInt(s.substr(2), 8);
    return v ? std::optional<Value>(Value::Int(*v)) : std::nullopt;
  }
  if (s.size() > 2 && s[0] == '0' && s[1] == 'x' && allOf(s.substr(2), isHex)) {
    auto v = parseInt(s.substr(2), 16);
    return v ? std::optional<Value>(Value::Int(*v)) : std::nullopt;
  }
  std::string_view digits = s;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    digits.remove_prefix(1);
  }
  if (!allOf(digits, isDigit)) {
    return std::nullopt;
  }
  std::string_view unsigned_part = s[0] == '+' ? s.substr(1) : s;
  if (auto v = parseInt(unsigned_part, 10)) {
    return Value::Int(*v);
  }
  // Too large for a 64-bit integer: a float, like any other decimal number.
  return parseFloat(s);
}

std::optional<Value> parseBool(std::string_view s) {
  if (s == "true" || s == "True" || s == "TRUE") {
    return Value::Bool(true);
  }
  if (s == "false" || s == "False" || s == "FALSE") {
    return Value::Bool(false);
  }
  return std::nullopt;
}

bool isNull(std::string_view s) {
  return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
}

// A plain scalar by the core schema: null, bool, int, float, else text.
Value resolvePlain(const std::string& s) {
  if (isNull(s)) {
    return Value();
  }
  if (auto b = parseBool(s)) {
    return *b;
  }
  if (auto i = parseInteger(s)) {
    return *i;
  }
  if (auto f = parseFloat(s)) {
    return *f;
  }
  return Value::String(s);
}

std::optional<std::string> decodeBase64(std::string_view s) {
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    int v;
    if (c >= 'A' && c <= 'Z') {
      v = c - 'A';
    } else if (c >= 'a' && c <= 'z') {
      v = c - 'a' + 26;
    } else if (c >= '0' && c <= '9') {
      v = c - '0' + 52;
    } else if (c == '+') {
      v = 62;
    } else if (c == '/') {
      v = 63;
    } else if (c == '=' || c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      continue;
    } else {
      return std::nullopt;
    }
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// Turns the library's node graph into the key tree. Aliases make the graph
// share nodes (and may make it cyclic), so depth and the number of nodes
// produced are both bounded.
class Converter {
 public:
  explicit Converter(size_t budget) : budget_(budget) {}

  base::Result<Value> Convert(const YAML::Node& node, int depth) {
    if (depth > kMaxDepth) {
      return errorAt(node.Mark(), "nesting is deeper than " +
                                      std::to_string(kMaxDepth) + " levels");
    }
    if (budget_ == 0) {
      return errorAt(
          node.Mark(),
          "the document expands to too many values (excessive aliasing)");
    }
    --budget_;
    switch (node.Type()) {
      case YAML::NodeType::Sequence:
        return sequence(node, depth);
      case YAML::NodeType::Map:
        return mapping(node, depth);
      case YAML::NodeType::Scalar:
        return scalar(node);
      default:
        return Value();
    }
  }

 private:
  base::Result<Value> scalar(const YAML::Node& node) {
    const std::string& tag = node.Tag();
    const std::string& s = node.Scalar();
    if (tag == "?") {
      return resolvePlain(s);
    }
    if (tag.rfind(kTagPrefix, 0) != 0) {
      // Quoted ("!") or a tag of the document's own: the text as written.
      return Value::String(s);
    }
    const std::string_view type =
        std::string_view(tag).substr(kTagPrefix.size());
    std::optional<Value> v;
    if (type == "str") {
      v = Value::String(s);
    } else if (type == "int") {
      v = parseInteger(s);
    } else if (type == "float") {
      v = parseFloat(s);
      if (!v) {
        if (auto i = parseInteger(s)) {
          v = Value::Float(i->kind() == Value::Kind::kInt
                               ? static_cast<double>(i->as_int())
                               : i->as_float());
        }
      }
    } else if (type == "bool") {
      v = parseBool(s);
    } else if (type == "null") {
      if (isNull(s)) {
        v = Value();
      }
    } else if (type == "binary") {
      if (auto bytes = decodeBase64(s)) {
        v = Value::String(std::move(*bytes));
      }
    } else {
      v = Value::String(s);
    }
    if (!v) {
      return errorAt(node.Mark(),
                     "cannot read \"" + s + "\" as !!" + std::string(type));
    }
    return std::move(*v);
  }

  base::Result<Value> sequence(const YAML::Node& node, int depth) {
    List items;
    for (const YAML::Node& item : node) {
      auto v = Convert(item, depth + 1);
      if (!v) {
        return v.error();
      }
      items.push_back(std::move(*v));
    }
    return Value::MakeList(std::move(items));
  }

  static bool isMergeKey(const YAML::Node& key) {
    return key.Type() == YAML::NodeType::Scalar && key.Scalar() == "<<" &&
           (key.Tag() == "?" || key.Tag() == "tag:yaml.org,2002:merge");
  }

  base::Result<Value> mapping(const YAML::Node& node, int depth) {
    Table members;
    std::vector<YAML::Node> merges;
    for (const auto& kv : node) {
      const YAML::Node& key = kv.first;
      if (isMergeKey(key)) {
        merges.push_back(kv.second);
        continue;
      }
      std::string name;
      if (key.Type() == YAML::NodeType::Scalar) {
        name = key.Scalar();
      } else if (key.Type() != YAML::NodeType::Null) {
        return errorAt(key.Mark(), "a mapping key must be a single value");
      }
      if (members.count(name) != 0) {
        return errorAt(key.Mark(),
                       "mapping key \"" + name + "\" already defined");
      }
      auto v = Convert(kv.second, depth + 1);
      if (!v) {
        return v.error();
      }
      members.emplace(std::move(name), std::move(*v));
    }
    // Merged mappings fill in what the mapping does not set itself; among
    // several, the first one listed wins.
    for (const YAML::Node& merge : merges) {
      std::vector<YAML::Node> sources;
      if (merge.Type() == YAML::NodeType::Sequence) {
        for (const YAML::Node& item : merge) {
          sources.push_back(item);
        }
      } else {
        sources.push_back(merge);
      }
      for (const YAML::Node& source : sources) {
        if (source.Type() != YAML::NodeType::Map) {
          return errorAt(
              source.Mark(),
              "a merge key (<<) needs a mapping or a list of mappings");
        }
        auto v = Convert(source, depth + 1);
        if (!v) {
          return v.error();
        }
        for (auto& [k, member] : v->as_table()) {
          members.emplace(k, std::move(member));
        }
      }
    }
    return Value::MakeTable(std::move(members));
  }

  size_t budget_;
};

}  // namespace

base::Result<Table> ParseYaml(std::string_view text) {
  try {
    YAML::Node root = YAML::Load(std::string(text));
    if (root.Type() == YAML::NodeType::Null || !root.IsDefined()) {
      return Table();
    }
    if (root.Type() != YAML::NodeType::Map) {
      return errorAt(root.Mark(),
                     std::string("the top level of the document is a ") +
                         (root.IsSequence() ? "list" : "single value") +
                         ", not a mapping");
    }
    // Without aliases a document has fewer values than bytes; the slack lets
    // aliases repeat parts of it, but not explode it.
    Converter converter(text.size() * 4 + 100000);
    auto v = converter.Convert(root, 0);
    if (!v) {
      return v.error();
    }
    return std::move(v->as_table());
  } catch (const YAML::DeepRecursion& e) {
    return errorAt(e.mark, "nesting is too deep");
  } catch (const YAML::Exception& e) {
    return errorAt(e.mark, e.msg);
  } catch (const std::exception& e) {
    return base::Error::Msg(e.what());
  }
}

}  // namespace reader
