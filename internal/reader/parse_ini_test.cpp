/*
 * Checks ParseIni from text to finished tree or error message. Most cases are rows of a name, an
 * INI text and the expected outcome, which RunParseCases compares as text: a tree in JSON form, or
 * "error: line N: ..." for a refusal. Tests whose input or result is long build it in code and
 * look into the returned tree instead. The rows pin behaviour that rests on several steps at once,
 * such as cutting a comment before stripping quotes, so a change in one step of the parser can
 * show up in a row about another.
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

// The comment rows turn on whether white space follows the separator. In `e = ; c` it does, so the
// sign at the start of the trimmed value begins a comment and the value is empty; in `g =;c` it
// doesn't, so the scan starts one character later and `;c` stays. The unclosed quote in `d`
// protects nothing: the value is cut at the blank before `;` and keeps its lone quote.
TEST(ParseIniTest, SectionsAndValues) {
  const ParseCase cases[] = {
      {"keys before any section are DEFAULT's (lower-cased as a table name)",
       "a = 1\n[s]\nb = 2\n", R"({"default":{"a":"1"},"s":{"b":"2"}})"},
      {"no DEFAULT table when nothing is in it", "[s]\nb=2\n",
       R"({"s":{"b":"2"}})"},
      {"explicit DEFAULT header", "[DEFAULT]\na=1\n",
       R"({"default":{"a":"1"}})"},
      {"dotted section names nest; dotted keys stay whole",
       "[i18n.sub]\nx.y = 1\n", R"({"i18n":{"sub":{"x.y":"1"}}})"},
      {"section tables merge regardless of case",
       "[I18N]\nsrc=s\n[i18n]\ndst=d\n", R"({"i18n":{"dst":"d","src":"s"}})"},
      {"a repeated section continues; the last value of a key wins",
       "[s]\na=1\n[t]\n[s]\na=2\n", R"({"s":{"a":"2"},"t":{}})"},
      {"a subsection wins over a key of its name",
       "[a]\nb = text\n[a.b]\nc = 1\n", R"({"a":{"b":{"c":"1"}}})"},
      {"separators, comments, quotes",
       "; c1\n# c2\n[s]\na: x\nb = \"q ; kept\"\nc = v ; cut\nd = v;kept\ne = "
       "'single'\nf =\n",
       R"({"s":{"a":"x","b":"q ; kept","c":"v","d":"v;kept","e":"single","f":""}})"},
      {"comments: before the quotes go, right after the separator and a blank",
       "[s]\nsrc = \"C:\\data\\i18n\" ; comment\nb = 'x # y' # c\n"
       "d = \"open ; cut\ne = ; c\nf =# c\ng =;c\n",
       R"({"s":{"b":"x # y","d":"\"open","e":"","f":"# c","g":";c","src":"C:\\data\\i18n"}})"},
      {"CRLF lines and a byte-order mark", "\xEF\xBB\xBF[s]\r\na = 1\r\n",
       R"({"s":{"a":"1"}})"},
      {"a lone CR ends a line, beside LF and CR LF",
       "[s]\ra = 1\rb = 2\r\nc = 3\n\rd = 4\r\r[t]\re = 5",
       R"({"s":{"a":"1","b":"2","c":"3","d":"4"},"t":{"e":"5"}})"},
  };
  RunParseCases(ParseIni, std::begin(cases), std::end(cases));
}

// Replacements are raw texts, not resolved ones: `%(b)s/a` first becomes `%(root)s/b/a` and only
// in the next round `/r/b/a`. In `%%(b)s` the first `%` is plain text until `(c)s` lands behind it
// and forms `%(c)s`. In the last row the name runs up to the first ')', so it is `b %(`; no key
// has it, and the value stays.
TEST(ParseIniTest, Interpolation) {
  const ParseCase cases[] = {
      {"same section first", "x = D\n[a]\nx = A\n[a.b]\nx = B\ny = %(x)s\n",
       R"({"a":{"b":{"x":"B","y":"B"},"x":"A"},"default":{"x":"D"}})"},
      {"then the nearest enclosing section",
       "x = D\n[a]\nx = A\n[a.b]\nx = B\n[a.b.c]\ny = %(x)s\n",
       R"({"a":{"b":{"c":{"y":"B"},"x":"B"},"x":"A"},"default":{"x":"D"}})"},
      {"then DEFAULT", "x = D\n[a.b]\ny = %(x)s\n",
       R"({"a":{"b":{"y":"D"}},"default":{"x":"D"}})"},
      {"an enclosing section that is not declared is skipped",
       "x = D\n[a]\nx = A\n[a.b.c]\ny = %(x)s\n",
       R"({"a":{"b":{"c":{"y":"A"}},"x":"A"},"default":{"x":"D"}})"},
      {"every occurrence at once; later keys too",
       "[s]\ny = %(x)s-%(x)s\nx = v\n", R"({"s":{"x":"v","y":"v-v"}})"},
      {"references inside the replacement resolve in later rounds",
       "root = /r\n[s]\na = %(b)s/a\nb = %(root)s/b\n",
       R"({"default":{"root":"/r"},"s":{"a":"/r/b/a","b":"/r/b"}})"},
      {"a key does not find itself: its own name looks further out",
       "path = /usr\n[s]\npath = %(path)s/local\n",
       R"({"default":{"path":"/usr"},"s":{"path":"/usr/local"}})"},
      {"a name found nowhere ends the rounds; the rest stays as written",
       "[s]\na = %(nope)s/%(b)s\nb = x\n",
       R"({"s":{"a":"%(nope)s/%(b)s","b":"x"}})"},
      {"what the rounds before it replaced stays replaced",
       "[s]\nv = %(a)s-%(nope)s-%(b)s\na = A\nb = B\n",
       R"({"s":{"a":"A","b":"B","v":"A-%(nope)s-%(b)s"}})"},
      {"a key that names itself, found nowhere further out, ends them too",
       "[s]\na = %(a)s/%(b)s\nb = x\n", R"({"s":{"a":"%(a)s/%(b)s","b":"x"}})"},
      {"a malformed reference is text, and the next one resolves",
       "[s]\na = %(b)d/%(b)s\nb = x\n", R"({"s":{"a":"%(b)d/x","b":"x"}})"},
      {"text made by a replacement is searched again from the start",
       "[s]\na = %%(b)s\nb = (c)s\nc = C\n",
       R"({"s":{"a":"C","b":"(c)s","c":"C"}})"},
      {"other sections are not searched", "[t]\nx = 1\n[s]\na = %(x)s\n",
       R"({"s":{"a":"%(x)s"},"t":{"x":"1"}})"},
      {"malformed references stay", "[s]\na = 100% %(b %()s\n",
       R"({"s":{"a":"100% %(b %()s"}})"},
  };
  RunParseCases(ParseIni, std::begin(cases), std::end(cases));
}

TEST(ParseIniTest, InterpolationStopsAfter99Rounds) {
  // x -> z -> y -> z ... adds one '+' every two rounds and never ends.
  auto tree = ParseIni("[s]\nx = %(y)s\ny = %(z)s\nz = +%(y)s\n");
  ASSERT_TRUE(tree) << tree.error().Text();
  // Odd rounds leave `%(z)s` at the end and even rounds add a '+'. Rounds 2 to 98 give 49 of them,
  // and round 99 turns the last `%(y)s` into `%(z)s`.
  EXPECT_EQ(tree->at("s").as_table().at("x").as_string(),
            std::string(49, '+') + "%(z)s");
}

// Only `z` grows: `x` and `y` stop as soon as they meet their own name, with nothing further out
// to find. After round n, `z` holds 2^(n-1) references of 5 bytes, so it passes 4 MiB in round 21,
// long before the round limit or the limit on total work.
TEST(ParseIniTest, InterpolationThatDoublesEveryRoundFails) {
  EXPECT_EQ(
      Outcome(ParseIni("x = %(y)s%(y)s\ny = %(x)s%(x)s\n[s]\nz = %(x)s\n")),
      "error: line 4: the value of \"z\" grows beyond 4 MiB through %(name)s "
      "references");
}

// The cap holds for the whole value, wherever the reference stands in it.
TEST(ParseIniTest, TheCapOnAValueCountsItsWrittenText) {
  std::string doubling = "[s]\nk0 = " + std::string(1024, 'x') + "\n";
  for (int i = 1; i <= 12; ++i) {  // k12: exactly 4 MiB
    doubling += "k" + std::to_string(i) + " = %(k" + std::to_string(i - 1) +
                ")s%(k" + std::to_string(i - 1) + ")s\n";
  }
  auto at_cap = ParseIni(doubling);
  ASSERT_TRUE(at_cap) << at_cap.error().Text();
  // 1024 bytes doubled 12 times is 4 MiB to the byte, which passes because only a larger size is
  // refused.
  EXPECT_EQ(at_cap->at("s").as_table().at("k12").as_string().size(),
            size_t{4} << 20);
  // One byte too many, caught at different places: a leading `y` tips the size over right after
  // the last replacement, a trailing one only when the text behind the last reference is appended.
  for (const std::string value : {"%(k12)sy", "y%(k12)s"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(Outcome(ParseIni(doubling + "a = " + value + "\n")),
              "error: line 15: the value of \"a\" grows beyond 4 MiB through "
              "%(name)s references");
  }
}

// The line number counts blank lines too, so it matches the place in the source text. Parsing
// stops at the first error, before any reference is resolved.
TEST(ParseIniTest, Errors) {
  const ParseCase cases[] = {
      {"unclosed header", "a=1\n[s\n",
       "error: line 2: expected ']' to close the section name"},
      {"text after a header", "[s] x\n",
       "error: line 1: unexpected text after the section name: \"x\""},
      {"empty section name", "[ ]\n", "error: line 1: empty section name"},
      {"empty part", "[a..b]\n",
       "error: line 1: section name \"a..b\" has an empty part"},
      {"section nesting",
       "[a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a."
       "a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a]\n",
       "error: line 1: section name nests deeper than 64 levels"},
      {"no separator", "[s]\n\nflag\n",
       "error: line 3: expected '=' or ':' after key \"flag\""},
      {"no key", " = v\n", "error: line 1: expected a key before '='"},
      {"a lone CR counts as one line end, CR LF as one", "[s]\r\n\rflag\r\n",
       "error: line 3: expected '=' or ':' after key \"flag\""},
  };
  RunParseCases(ParseIni, std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace reader
