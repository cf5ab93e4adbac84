/*
 * Feeds JSON texts to ParseJson and compares what comes back with the tree or the error message it
 * should give. Trees, errors and broken inputs are tables of named cases that go to RunParseCases,
 * where a failure reads as "error: " and its message, so both outcomes fit one kind of table. The
 * tests of the nesting limit and of a large document build their input in loops and query the
 * result directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"

namespace reader {
namespace {

using testsupport::ParseCase;
using testsupport::RunParseCases;

TEST(ParseJsonTest, Trees) {
  // Expected trees list members in key order, not input order: "kinds" goes in as b, i, f, n, l, e
  // and comes out as b, e, f, i, l, n. 18446744073709551615 is 2^64 - 1, which a double can hold
  // only as 2^64, hence the rounded digits.
  const ParseCase cases[] = {
      {"nested objects", R"({"I18n": {"Src": "a", "dst": "b"}})",
       R"({"I18n":{"Src":"a","dst":"b"}})"},
      {"kinds",
       R"({"b": true, "i": 12, "f": 1.50, "n": null, "l": [1, "x"], "e": {}})",
       R"({"b":true,"e":{},"f":1.5,"i":12,"l":[1,"x"],"n":null})"},
      {"the last of a repeated key stands", R"({"a": 1, "a": 2})",
       R"({"a":2})"},
      {"an integer beyond 64 bits becomes a float",
       R"({"a": 18446744073709551615})", R"({"a":18446744073709552000.0})"},
      {"null at the top is an empty table", "null", "{}"},
      {"a flat key with dots stays one key", R"({"i18n.src": "x"})",
       R"({"i18n.src":"x"})"},
  };
  RunParseCases(ParseJson, std::begin(cases), std::end(cases));
}

TEST(ParseJsonTest, Errors) {
  // An unexpected end is reported one past the last character: `{"a": 1` has 7 characters, so the
  // error stands at column 8.
  const ParseCase cases[] = {
      {"empty", "",
       "error: line 1, column 1: syntax error while parsing value - unexpected "
       "end of input; "
       "expected '[', '{', or a literal"},
      {"unclosed", "{\"a\": 1",
       "error: line 1, column 8: syntax error while parsing object - "
       "unexpected end of input; "
       "expected '}'"},
      {"an array at the top", "[1]",
       "error: the top level is an array, not an object"},
      {"a string at the top", "\"x\"",
       "error: the top level is a string, not an object"},
      {"trailing text", "{} x",
       "error: line 1, column 4: syntax error while parsing value - invalid "
       "literal; last read: "
       "'{} x'; expected end of input"},
  };
  RunParseCases(ParseJson, std::begin(cases), std::end(cases));
}

// Hostile inputs end in an error, never in a crash or a hang.
TEST(ParseJsonTest, DeepAndBinaryInputsFailCleanly) {
  std::string deep_braces;
  for (int i = 0; i < 100000; ++i) {
    deep_braces += "{\"a\":";
  }
  const ParseCase cases[] = {
      {"brackets", std::string(100000, '['),
       "error: nesting is deeper than 1000 levels"},
      {"objects", deep_braces, "error: nesting is deeper than 1000 levels"},
      {"binary", std::string("\x00\xff\xfe\x01\x02{[\x80\"\x00", 10),
       "error: line 1, column 1: syntax error - a NUL byte is not JSON text"},
      {"a NUL after the value", std::string("{\"a\":1}\n \0junk", 13),
       "error: line 2, column 2: syntax error - a NUL byte is not JSON text"},
  };
  RunParseCases(ParseJson, std::begin(cases), std::end(cases));
}

// Nesting up to the limit still loads; one level more does not.
TEST(ParseJsonTest, NestingLimitIsOneThousandLevels) {
  auto nested = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) {
      s += "{\"a\":";
    }
    s += "1";
    for (int i = 0; i < levels; ++i) {
      s += "}";
    }
    return s;
  };
  // The outermost object counts as a level, the number 1 inside does not.
  EXPECT_TRUE(ParseJson(nested(1000)).ok());
  EXPECT_FALSE(ParseJson(nested(1001)).ok());
}

TEST(ParseJsonTest, HugeInputParses) {
  std::string text = "{\"i18n\": {\"src\": \"a\"}, \"big\": [";
  for (int i = 0; i < 200000; ++i) {
    text += "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\",";
  }
  text += "1]}";
  auto r = ParseJson(text);
  ASSERT_TRUE(r.ok());
  // 200000 strings and the final 1, which is there because JSON takes no comma before ']'.
  EXPECT_EQ(r->at("big").as_list().size(), 200001u);
}

}  // namespace
}  // namespace reader
