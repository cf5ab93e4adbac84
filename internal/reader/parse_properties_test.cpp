/*
 * Checks ParseProperties from line syntax through `${name}` substitution to the limits on depth
 * and size. Tables of cases run through parse(), which supplies a fixed set of variables, so
 * results do not depend on the machine. The limit tests generate their files and sit right at a
 * boundary: one input that just passes and one that just fails. Line numbers in the expected
 * messages follow from the order in which the loops write the keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reader/parsers.hpp"
#include "testing/tree_text.hpp"
#include "testing/variables.hpp"

namespace reader {
namespace {

using testsupport::Outcome;
using testsupport::ParseCase;
using testsupport::RunParseCases;

// The variables that references in the cases see, in place of the
// environment.
base::Result<Table> parse(std::string_view text) {
  // "shadowed" is a variable here and also a key in one Substitution case, so looking up variables
  // first would show as "from-env" in place of "key".
  return ParseProperties(
      text, testsupport::Variables(
                {{"TAVRIN_TEST_PROP", "from-env"}, {"shadowed", "from-env"}}));
}

TEST(ParsePropertiesTest, Syntax) {
  // In the continuation case the blank before the first backslash belongs to the value and the
  // next line's indentation does not, which gives "one twothree". The pair D83D DE00 decodes as
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, one character of four UTF-8 bytes; the lone D800
  // turns into U+FFFD.
  const ParseCase cases[] = {
      {"three separators", "a=1\nb : 2\nc    3\n",
       R"({"a":"1","b":"2","c":"3"})"},
      {"only the first separator counts", "a = b = c\n", R"({"a":"b = c"})"},
      {"comments and blank lines", "# x\n   ! y\n\n  a = 1\n", R"({"a":"1"})"},
      {"a key alone has an empty value", "flag\n", R"({"flag":""})"},
      {"continuation drops the next line's indentation",
       "a = one \\\n      two\\\n\tthree\n", R"({"a":"one twothree"})"},
      {"a continuation may begin with the separator",
       "i18n.src \\\n    = ./in\nb \\\n  \\\n  : x \\\n  = y\n",
       R"({"b":"x = y","i18n":{"src":"./in"}})"},
      {"after a line of only a backslash: a comment, a blank line",
       "\\\n# not = a key\n  \\\n\na = 1\n", R"({"a":"1"})"},
      {"an even number of backslashes does not continue", "a = x\\\\\nb = y\n",
       R"({"a":"x\\","b":"y"})"},
      {"escapes", "a = \\t\\n\\r\\f\\q\\=\\:\\\\\n",
       "{\"a\":\"\\t\\n\\r\\u000cq=:\\\\\"}"},
      {"escaped separators and blanks in keys", "a\\=b\\:c\\ d = v\n",
       R"({"a=b:c d":"v"})"},
      {"unicode escapes, a surrogate pair, a lone surrogate",
       "a = caf\\u00E9 \\uD83D\\uDE00 \\uD800!\n",
       "{\"a\":\"caf\xC3\xA9 \xF0\x9F\x98\x80 \xEF\xBF\xBD!\"}"},
      {"keys nest at '.', every part lower-cased",
       "I18N.SRC = s\ni18n.Dst = d\n", R"({"i18n":{"dst":"d","src":"s"}})"},
      {"the last value of a key wins", "a = 1\na = 2\n", R"({"a":"2"})"},
      {"a longer key wins over a text of the same name", "a.b = 2\na = 1\n",
       R"({"a":{"b":"2"}})"},
      {"CR and CRLF end lines; a byte-order mark is dropped",
       "\xEF\xBB\xBF"
       "a=1\rb=2\r\nc=3",
       R"({"a":"1","b":"2","c":"3"})"},
  };
  RunParseCases(parse, std::begin(cases), std::end(cases));
}

TEST(ParsePropertiesTest, Substitution) {
  // References are resolved on the flat keys before the tree is built. That is why `${a}` still
  // gives "1" beside `a.b`, although the text of `a` has no place in the finished tree.
  const ParseCase cases[] = {
      {"from a key, later in the file too", "a = ${b}/x\nb = B\n",
       R"({"a":"B/x","b":"B"})"},
      {"substituted values are substituted again", "a=${b}\nb=${c}!\nc=C\n",
       R"({"a":"C!","b":"C!","c":"C"})"},
      {"a dotted key by its whole name",
       "i18n.src = /s\ni18n.dst = ${i18n.src}/d\n",
       R"({"i18n":{"dst":"/s/d","src":"/s"}})"},
      {"the text of a key that gave way to a table", "a = 1\na.b = ${a}\n",
       R"({"a":{"b":"1"}})"},
      {"a variable when no key has the name", "a = ${TAVRIN_TEST_PROP}\n",
       R"({"a":"from-env"})"},
      {"a key before a variable", "shadowed = key\na = ${shadowed}\n",
       R"({"a":"key","shadowed":"key"})"},
      {"empty when neither", "a = [${TAVRIN_TEST_UNSET}]\n", R"({"a":"[]"})"},
      {"only in values", "${b} = 1\nb = 2\n", R"({"${b}":"1","b":"2"})"},
      {"a lone '$' or '{' stays", "a = $x {y} $\n", R"({"a":"$x {y} $"})"},
  };
  RunParseCases(parse, std::begin(cases), std::end(cases));
}

std::string chain(int links) {
  // k0=${k1}, k1=${k2}, ..., the last one plain: `links` references deep.
  std::string text;
  for (int i = 0; i < links; ++i) {
    text += "k" + std::to_string(i) + "=${k" + std::to_string(i + 1) + "}\n";
  }
  // The plain key comes on top of the links: chain(2) writes k0=${k1}, k1=${k2} and k2=end.
  return text + "k" + std::to_string(links) + "=end\n";
}

TEST(ParsePropertiesTest, NestingLimit) {
  // When k32 is reached, the chain under way holds k0 to k31. That is 32 keys, and only more than
  // 32 are refused.
  auto ok = parse(chain(32));
  ASSERT_TRUE(ok) << ok.error().Text();
  EXPECT_EQ(ok->at("k0").as_string(), "end");
  EXPECT_EQ(
      Outcome(parse(chain(33))),
      "error: line 1: references nested deeper than 32 levels, from \"k0\"");
  // The same chain with its keys in the other order: the lower keys are
  // resolved first, and the chain still counts whole.
  std::string reversed;
  for (int i = 0; i < 33; ++i) {
    reversed += "k" + std::string(33 - i, 'z') + "=${k" +
                std::string(32 - i, 'z') + "}\n";
  }
  EXPECT_EQ(Outcome(parse(reversed + "k=end\n")),
            "error: line 1: references nested deeper than 32 levels, from \"k" +
                std::string(33, 'z') + "\"");
}

// The cap holds for the whole value, wherever the reference stands in it.
TEST(ParsePropertiesTest, TheCapOnAValueCountsItsWrittenText) {
  // 1024 bytes doubled 12 times make 4194304, exactly the cap, and a value of that size still
  // passes.
  std::string doubling = "k0 = " + std::string(1024, 'x') + "\n";
  for (int i = 1; i <= 12; ++i) {  // k12: exactly 4 MiB
    doubling += "k" + std::to_string(i) + " = ${k" + std::to_string(i - 1) +
                "}${k" + std::to_string(i - 1) + "}\n";
  }
  auto at_cap = parse(doubling);
  ASSERT_TRUE(at_cap) << at_cap.error().Text();
  EXPECT_EQ(at_cap->at("k12").as_string().size(), size_t{4} << 20);
  for (const std::string value : {"${k12}y", "y${k12}"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Outcome(parse(doubling + "src = " + value + "\n")),
              "error: line 14: the value of \"src\" grows beyond 4 MiB "
              "through ${name} references");
  }
}

TEST(ParsePropertiesTest, Errors) {
  std::string doubling = "k0 = xxxxxxxxxxxxxxxx\n";
  for (int i = 1; i <= 24; ++i) {
    doubling += "k" + std::to_string(i) + " = ${k" + std::to_string(i - 1) +
                "}${k" + std::to_string(i - 1) + "}\n";
  }
  // A reference ends at the first '}', so `${x${y}}` is read as the name `x${y`, which is refused
  // for its '$'. 64 dots split a key into 65 parts, one more than allowed.
  const std::string cases[][2] = {
      {"a = ${b}\nb = ${c}\nc = ${a}\n",
       "error: line 1: circular reference: a -> b -> c -> a"},
      {"a = x${a}\n", "error: line 1: circular reference: a -> a"},
      {"x = 1\na = ${b\n",
       "error: line 2: malformed reference in the value of \"a\": '${' without "
       "a closing '}'"},
      {"a = ${}\n",
       "error: line 1: malformed reference in the value of \"a\": \"${}\""},
      {"a = ${x${y}}\n",
       "error: line 1: malformed reference in the value of \"a\": \"${x${y}\""},
      {"k" + std::string(64, '.') + "=1\n",
       "error: line 1: key nests deeper than 64 levels"},
      {"a = \\u00G0\n",
       "error: line 1: malformed \\uXXXX escape: expected four hex digits"},
      {"a = \\u00",
       "error: line 1: malformed \\uXXXX escape: expected four hex digits"},
      {doubling,
       "error: line 20: the value of \"k19\" grows beyond 4 MiB through "
       "${name} references"},
  };
  for (const auto& [input, want] : cases) {
    // The generated input is long; its first 40 characters are enough to tell the cases apart.
    SCOPED_TRACE(input.substr(0, 40));
    EXPECT_EQ(Outcome(parse(input)), want);
  }
}

TEST(ParsePropertiesTest, TheLimitInAllCountsOnlyWhatReferencesPutIn) {
  // More than 32 MiB written out in the file holds no reference at all.
  const std::string plain = "a = " + std::string((32u << 20) + 1, 'x') + "\n";
  // The cap of 4 MiB on one value does not stop this either, as it applies only to values with a
  // `${`.
  auto tree = parse(plain);
  ASSERT_TRUE(tree) << tree.error().Text();
  EXPECT_EQ(tree->at("a").as_string().size(), (32u << 20) + 1);

  // Nine references put in 4,000,000 bytes each: the ninth passes 32 MiB.
  std::string referenced = "k0 = " + std::string(4000000, 'x') + "\n";
  for (int i = 1; i <= 9; ++i) {
    referenced += "k" + std::to_string(i) + " = ${k0}\n";
  }
  EXPECT_EQ(Outcome(parse(referenced)),
            "error: line 10: values grow beyond 32 MiB in all through ${name} "
            "references");
}

}  // namespace
}  // namespace reader
