#pragma once

// Compact text of a key tree for whole-text comparison in parser tests:
// {"key":value,...} with keys in order, strings in double quotes with `"`,
// `\` and control bytes escaped, lists in brackets.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reader/value.hpp"

namespace reader {

inline std::string TreeText(const Value& v);

inline std::string TreeText(const Table& t) {
  std::string out = "{";
  for (const auto& [key, value] : t) {
    if (out.size() > 1) {
      out += ',';
    }
    out += TreeText(Value::String(key)) + ":" + TreeText(value);
  }
  return out + "}";
}

inline std::string TreeText(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::kNull:
      return "null";
    case Value::Kind::kBool:
      return v.as_bool() ? "true" : "false";
    case Value::Kind::kInt:
      return std::to_string(v.as_int());
    case Value::Kind::kFloat: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%g", v.as_float());
      return buf;
    }
    case Value::Kind::kString: {
      std::string out = "\"";
      for (char c : v.as_string()) {
        if (c == '"' || c == '\\') {
          out += '\\';
          out += c;
        } else if (c == '\n') {
          out += "\\n";
        } else if (c == '\r') {
          out += "\\r";
        } else if (c == '\t') {
          out += "\\t";
        } else {
          out += c;
        }
      }
      return out + "\"";
    }
    case Value::Kind::kList: {
      std::string out = "[";
      for (const Value& item : v.as_list()) {
        if (out.size() > 1) {
          out += ',';
        }
        out += TreeText(item);
      }
      return out + "]";
    }
    case Value::Kind::kTable:
      return TreeText(v.as_table());
  }
  return "?";
}

// The tree text of a successful parse, or "error: <message>".
template <typename R>
std::string Outcome(const R& result) {
  if (!result) {
    return "error: " + result.error().Text();
  }
  return TreeText(*result);
}

// One row of a parser's case table.
struct ParseCase {
  const char* name;
  const char* input;
  const char* want;  // TreeText of the key tree, or "error: <message>"
};

// Checks every row of [begin, end) against `parse`.
template <typename Parser>
void RunParseCases(Parser parse, const ParseCase* begin, const ParseCase* end) {
  for (const ParseCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(Outcome(parse(c->input)), c->want);
  }
}

}  // namespace reader
