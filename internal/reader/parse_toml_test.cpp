/*
 * Checks ParseToml against tables of cases, each with a label, an input and the exact text
 * expected back: the tree when the input loads, otherwise the error with its place. The expected
 * errors come from three stages that run in turn: the rewriting of the text to ASCII, toml++
 * itself, and the conversion of its tree. The messages of toml++ are matched word for word, so new
 * wording there fails these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"

namespace reader {
namespace {

using testsupport::Outcome;
using testsupport::ParseCase;
using testsupport::RunParseCases;

// `item` `count` times, a `separator` between each two.
std::string repeated(const std::string& item, int count,
                     const std::string& separator) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    // The parentheses keep item outside the conditional; without them each round after the first
    // would append the separator alone.
    s += (i > 0 ? separator : "") + item;
  }
  return s;
}

TEST(ParseTomlTest, Trees) {
  // The 4001 values of 0.5 put one dot more on a line than the 4000 allowed between keys, yet load
  // because '=' ends the key and a comma in an array starts no other. Expected trees list keys
  // sorted, so dst comes before src. Literals break after \xA9 because a following e would be read
  // as one more hex digit.
  const ParseCase cases[] = {
      {"tables", "[i18n]\nsrc = \"a\"\ndst = 'b'\n",
       R"({"i18n":{"dst":"b","src":"a"}})"},
      {"dotted keys nest", "i18n.src = \"a\"\n", R"({"i18n":{"src":"a"}})"},
      {"kinds",
       "b = true\ni = 12\nf = 1.50\nl = [1, 2]\nt = {x = 1}\n"
       "d = 1979-05-27\ntm = 07:32:00\ndt = 1979-05-27T07:32:00Z\n",
       R"({"b":true,"d":"1979-05-27","dt":"1979-05-27T07:32:00Z","f":1.5,)"
       R"("i":12,"l":[1,2],"t":{"x":1},"tm":"07:32:00"})"},
      {"arrays of tables", "[[a]]\nx = 1\n[[a]]\nx = 2\n",
       R"({"a":[{"x":1},{"x":2}]})"},
      {"many floats on one line", "a = [" + repeated("1.5,", 3000, "") + "]\n",
       "{\"a\":[" + repeated("1.5", 3000, ",") + "]}"},
      {"more decimal points on one line than keys may nest",
       "a = [" + repeated("0.5,", 4001, "") + "]\nt = 07:32:00.5\n",
       "{\"a\":[" + repeated("0.5", 4001, ",") + "],\"t\":\"07:32:00.5\"}"},
      {"empty", "", "{}"},
      // Text beyond ASCII reaches the library as escapes; the values and
      // keys come out as written.
      {"non-ASCII in strings, keys and comments",
       "\xEF\xBB\xBF# \xC3\xA7\n[\"\xD0\xBA\".'\xC3\xBC']  # \xCD\x91\n"
       "src = \"./donn\xC3\xA9"
       "es\"\n"
       "lit = 'C:\\x \"q\" \xC3\xA9'\n"
       "ml = '''\n\xF0\x9F\x8C\x8D\"'''''\n"
       "cont = \"\"\"a \\\n    \xC3\xA9\"\"\"\n",
       "{\"\xD0\xBA\":{\"\xC3\xBC\":{\"cont\":\"a \xC3\xA9\","
       "\"lit\":\"C:\\\\x \\\"q\\\" \xC3\xA9\","
       "\"ml\":\"\xF0\x9F\x8C\x8D\\\"''\",\"src\":\"./donn\xC3\xA9"
       "es\"}}}"},
  };
  RunParseCases(ParseToml, std::begin(cases), std::end(cases));
}

TEST(ParseTomlTest, Errors) {
  // Columns count characters from 1. In the literal string with six quotes, x stands at column 8,
  // five quotes fill 9 to 13, and the rewriter refuses the sixth at 14.
  const ParseCase cases[] = {
      {"missing value", "a =\n",
       "error: line 1, column 4: Error while parsing key-value pair: expected "
       "value, saw '\\n'"},
      {"redefined key", "a = 1\na = 2\n",
       "error: line 2, column 5: Error while parsing key-value pair: cannot "
       "redefine existing "
       "integer 'a'"},
      {"bare text", "hello\n",
       "error: line 1, column 6: Error while parsing key-value pair: expected "
       "'=', saw '\\n'"},
      // Outside strings and comments TOML is ASCII; the library is never
      // asked about such characters.
      {"non-ASCII in a bare key", "title = 1\n[i1\xCD\x91]\n",
       "error: line 2, column 4: unexpected character '\xCD\x91' outside a "
       "string or comment"},
      {"non-ASCII escape", "a = \"\\\xC3\xA9\"\n",
       "error: line 1, column 7: invalid escape sequence"},
      // Up to five quotes end a multi-line string: two of text, three that
      // close it.
      {"six quotes after a multi-line literal string",
       "ok = '''x'''''\na = '''x''''''\n",
       "error: line 2, column 14: a quote follows the closing ''' of a "
       "multi-line literal string"},
      // TOML's grammar allows second 60; toml++ and Python's tomllib refuse
      // it, and a configuration has no use for a leap second.
      {"a leap second", "a = 1990-12-31T23:59:60Z\n",
       "error: line 1, column 24: Error while parsing time: expected second "
       "between 0 and 59 (inclusive), saw 60"},
      {"a control character where a header's key begins",
       "[[li.t]]\n[[\x14\x14",
       "error: line 2, column 3: Error while parsing key: expected bare key "
       "starting character or string delimiter, saw '\\u0014'"},
      {"six quotes after a multi-line basic string",
       "a = \"\"\"x\"\"\"\"\"\"\n",
       "error: line 1, column 14: Error while parsing key-value pair: "
       "expected a comment or whitespace, saw '\"'"},
  };
  RunParseCases(ParseToml, std::begin(cases), std::end(cases));
}

// Hostile inputs end in an error, never in a crash or a hang.
TEST(ParseTomlTest, DeepAndBinaryInputsFailCleanly) {
  std::string deep_header = "[a";
  for (int i = 0; i < 100000; ++i) {
    deep_header += ".a";
  }
  deep_header += "]\n";
  // Drops the opening bracket, the closing one and the newline, which leaves 100000 dots.
  const std::string deep_dotted_key =
      deep_header.substr(1, deep_header.size() - 3) + " = 1\n";
  // The brackets hold no dots, so toml++ refuses them, at the 257th: column 4 + 257 = 261. The
  // 8003 characters are one a and 4001 times .a, one dot over the limit. The binary text needs its
  // length, 10, because it begins with a NUL, where a plain C string would end.
  const ParseCase cases[] = {
      {"brackets", "a = " + std::string(100000, '['),
       "error: line 1, column 261: Error while parsing value: exceeded maximum "
       "nested value depth of 256 (TOML_MAX_NESTED_VALUES)"},
      {"header", deep_header,
       "error: line 1: more than 4000 dots outside strings; keys nest too "
       "deeply"},
      {"dotted key", deep_dotted_key,
       "error: line 1: more than 4000 dots outside strings; keys nest too "
       "deeply"},
      {"dotted key in an inline table in an array",
       "a = [1.5, {" + deep_dotted_key.substr(0, 8003) + " = 1}]\n",
       "error: line 1: more than 4000 dots outside strings; keys nest too "
       "deeply"},
      {"binary", std::string("\x00\xff\xfe\x01\x02{[\x80\"\x00", 10),
       "error: line 1, column 2: invalid UTF-8"},
  };
  RunParseCases(ParseToml, std::begin(cases), std::end(cases));
}

// Nesting up to the limit still loads; one level more does not.
TEST(ParseTomlTest, NestingLimitIsOneThousandLevels) {
  std::string header = "[a";
  for (int i = 0; i < 998; ++i) {
    header += ".a";
  }
  // The header names 999 tables, at depths 1 to 999, so x sits at 1000, the deepest that convert
  // accepts.
  EXPECT_TRUE(ParseToml(header + "]\nx = 1\n").ok());
  EXPECT_EQ(Outcome(ParseToml(header + ".a.a]\nx = 1\n")),
            "error: line 1, column 1: nesting is deeper than 1000 levels");
}

}  // namespace
}  // namespace reader
