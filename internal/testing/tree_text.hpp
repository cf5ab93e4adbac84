#pragma once

// The text of a key tree for whole-text comparison in the reader's tests,
// and the case table the parser tests run on it.
//
// The text is JSON, compact, keys in the table's order, with every kind of
// value told apart: an integer is its digits, a float always has a decimal
// point or is +Inf, -Inf or NaN (1000.0, -0.0, 0.5), strings and keys are in
// double quotes with `"`, `\` and control bytes escaped (\n, \r, \t, else
// \u00XX); other bytes stand as they are. Without infinities, NaN and bytes
// that are not UTF-8 it reads back as JSON of the same values.

#include <gtest/gtest.h>

#include <cstdio>  // snprintf
#include <string>

#include "reader/reader.hpp"  // FormatFloat
#include "reader/value.hpp"

namespace testsupport {

inline std::string TreeText(const reader::Value& v);

inline std::string TreeText(const reader::Table& t) {
  std::string out = "{";
  for (const auto& [key, value] : t) {
    if (out.size() > 1) {
      out += ',';
    }
    out += TreeText(reader::Value::String(key)) + ":" + TreeText(value);
  }
  return out + "}";
}

inline std::string TreeText(const reader::Value& v) {
  using Kind = reader::Value::Kind;
  switch (v.kind()) {
    case Kind::kNull:
      return "null";
    case Kind::kBool:
      return v.as_bool() ? "true" : "false";
    case Kind::kInt:
      return std::to_string(v.as_int());
    case Kind::kFloat: {
      std::string out = reader::FormatFloat(v.as_float());
      if (out.find_first_not_of("+-0123456789") == std::string::npos) {
        out += ".0";
      }
      return out;
    }
    case Kind::kString: {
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
        } else if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x",
                        static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
      }
      return out + "\"";
    }
    case Kind::kList: {
      std::string out = "[";
      for (const reader::Value& item : v.as_list()) {
        if (out.size() > 1) {
          out += ',';
        }
        out += TreeText(item);
      }
      return out + "]";
    }
    case Kind::kTable:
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
  std::string input;
  std::string want;  // TreeText of the key tree, or "error: <message>"
};

// Checks every row of [begin, end) against `parse`. An outcome far longer
// than the one wanted (the tree of a hostile input that was let through) is
// shown cut short.
template <typename Parser>
void RunParseCases(Parser parse, const ParseCase* begin, const ParseCase* end) {
  for (const ParseCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    std::string got = Outcome(parse(c->input));
    if (got.size() > c->want.size() + 200) {
      got = got.substr(0, c->want.size() + 200) + "...";
    }
    EXPECT_EQ(got, c->want);
  }
}

}  // namespace testsupport
