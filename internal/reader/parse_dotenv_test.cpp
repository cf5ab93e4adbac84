/*
 * Feeds small dotenv files to the parser and compares the outcome, a key tree or an error with its
 * line number, with expected text. Each input goes through one helper that supplies fixed
 * variables, so results do not depend on the machine's environment. The last test covers the cap
 * on all the text that references put in.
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
  // TAVRIN_TEST_UNSET must stay out of this list: a case expects it to expand to nothing.
  return ParseDotenv(
      text, testsupport::Variables({{"TAVRIN_TEST_ENV", "env"},
                                    {"TAVRIN_TEST_BOTH", "env-wins"}}));
}

// Ordinary literals hand the parser real line breaks, raw ones hand it backslash pairs to
// interpret. `export` is dropped only when a blank follows, so `export=3` defines a key of that
// name.
TEST(ParseDotenvTest, Lines) {
  const ParseCase cases[] = {
      {"key paths stay flat", "I18N.SRC=/s\nI18N.DST = /d\n",
       R"({"I18N.DST":"/d","I18N.SRC":"/s"})"},
      {"export and the colon form", "export A=1\nexport\tB: 2\nexport=3\n",
       R"({"A":"1","B":"2","export":"3"})"},
      {"bare values end at '#' and lose outer blanks",
       "A =  x y # c\nB=u#v\nC=\n", R"({"A":"x y","B":"u","C":""})"},
      {"comments, blank lines, a byte-order mark",
       "\xEF\xBB\xBF# c\n\n   # indented\nA=1\r\n", R"({"A":"1"})"},
      {"quotes keep '#' and blanks; a comment may follow",
       "A=\" x # y \" # c\nB=' z ' \n", R"({"A":" x # y ","B":" z "})"},
      {"a quoted value runs over lines",
       "A=\"one\ntwo\"\nB='three\nfour'\nC=5\n",
       R"({"A":"one\ntwo","B":"three\nfour","C":"5"})"},
      {"double-quoted escapes", R"(A="\n\r\t\"\\\q")", R"({"A":"\n\rt\"\\q"})"},
      {"single quotes take the text as it stands", R"(A='\n $HOME ${HOME}')",
       R"({"A":"\\n $HOME ${HOME}"})"},
      {"bare values keep backslashes", R"(A=a\nb\\c)", R"({"A":"a\\nb\\\\c"})"},
      {"the last value of a key wins", "A=1\nA=2\n", R"({"A":"2"})"},
      {"a lone CR ends a line, beside LF and CR LF",
       "A=1\rB=2 # c\r\nC=3\n\r# c\rD=4",
       R"({"A":"1","B":"2","C":"3","D":"4"})"},
      {"quoted values keep their line breaks as written",
       "A=\"one\rtwo\"\rB='x\r\ny\nz'\rC=3\r",
       R"({"A":"one\rtwo","B":"x\r\ny\nz","C":"3"})"},
  };
  RunParseCases(parse, std::begin(cases), std::end(cases));
}

// `$B.c` ends its name at the dot and `$Bc` at the small letter, giving b.c and bc. In the last
// case the parser sees `\$B \\$B`: an escaped dollar sign, then an escaped backslash followed by a
// real reference.
TEST(ParseDotenvTest, Expansion) {
  const ParseCase cases[] = {
      {"a variable, braced or not", "A=$TAVRIN_TEST_ENV/${TAVRIN_TEST_ENV}x\n",
       R"({"A":"env/envx"})"},
      {"a variable before an earlier key",
       "TAVRIN_TEST_BOTH=file\nA=$TAVRIN_TEST_BOTH\n",
       R"({"A":"env-wins","TAVRIN_TEST_BOTH":"file"})"},
      {"an earlier key, its last value", "B=1\nB=2\nA=\"$B\"\n",
       R"({"A":"2","B":"2"})"},
      {"never a later key", "A=[$LATER]\nLATER=x\n",
       R"({"A":"[]","LATER":"x"})"},
      {"nothing when unknown", "A=[${TAVRIN_TEST_UNSET}]\n", R"({"A":"[]"})"},
      {"names are capitals, digits and '_'", "B=b\nA=$B.c $Bc ${b} $b $ ${B\n",
       R"({"A":"b.c bc ${b} $b $ ${B","B":"b"})"},
      {"\\$ keeps the dollar sign", "B=b\nA=\\$B\nC=\"\\$B \\\\$B\"\n",
       R"({"A":"$B","B":"b","C":"$B \\b"})"},
  };
  RunParseCases(parse, std::begin(cases), std::end(cases));
}

// A missing closing quote is reported at the key's line, but text after a closing quote at the
// line where that quote stands.
TEST(ParseDotenvTest, Errors) {
  std::string doubling = "K0=xxxxxxxxxxxxxxxx\n";
  for (int i = 1; i <= 24; ++i) {
    doubling += "K" + std::to_string(i) + "=$K" + std::to_string(i - 1) + "$K" +
                std::to_string(i - 1) + "\n";
  }
  const std::string cases[][2] = {
      {"A=1\nB=\"x\ny\nC=2\n",
       "error: line 2: the value of \"B\" has no closing double quote"},
      {"A='x", "error: line 1: the value of \"A\" has no closing single quote"},
      {"A=\"x\ny\" z\n",
       "error: line 2: unexpected text after the closing quote of \"A\""},
      {"A=1\nA B\n",
       "error: line 2: expected '=' or ':' after key \"A\", found 'B'"},
      {"A=1\r\rA B\r",
       "error: line 3: expected '=' or ':' after key \"A\", found 'B'"},
      {"A=\"x\ry\r\nz\" w\r",
       "error: line 3: unexpected text after the closing quote of \"A\""},
      {"KEY\n",
       "error: line 1: expected '=' or ':' after key \"KEY\", found the end of "
       "the line"},
      {"A-B=1\n",
       "error: line 1: expected '=' or ':' after key \"A\", found '-'"},
      {"=1\n",
       "error: line 1: expected a key of letters, digits, '_' and '.', found "
       "'='"},
      {"\x01=1\n",
       "error: line 1: expected a key of letters, digits, '_' and '.', found "
       "byte 0x01"},
      {doubling,
       "error: line 20: a value grows beyond 4 MiB through $NAME references"},
  };
  for (const auto& [input, want] : cases) {
    // Cut short because the doubling input is long.
    SCOPED_TRACE(input.substr(0, 40));
    EXPECT_EQ(Outcome(parse(input)), want);
  }
}

TEST(ParseDotenvTest, TheLimitInAllCountsOnlyWhatReferencesPutIn) {
  // More than 32 MiB written out in the file holds no reference at all.
  const std::string plain = "A=" + std::string((32u << 20) + 1, 'x') + "\n";
  // The value also exceeds the 4 MiB cap for one value, but that is checked only after a reference
  // is replaced.
  auto tree = parse(plain);
  ASSERT_TRUE(tree) << tree.error().Text();
  EXPECT_EQ(tree->at("A").as_string().size(), (32u << 20) + 1);

  // Nine references put in 4,000,000 bytes each: the ninth passes 32 MiB.
  std::string referenced = "K0=" + std::string(4000000, 'x') + "\n";
  for (int i = 1; i <= 9; ++i) {
    referenced += "K" + std::to_string(i) + "=$K0\n";
  }
  EXPECT_EQ(Outcome(parse(referenced)),
            "error: line 10: values grow beyond 32 MiB in all through $NAME "
            "references");
}

}  // namespace
}  // namespace reader
