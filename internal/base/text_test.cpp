/*
 * Checks the text helpers and the error text built on them against exact bytes. Cases with many
 * inputs are tables of rows, each run under a trace that names the failing row, and the smaller
 * helpers are checked by direct calls. The UTF-8 tests work from both sides: encoded output is
 * decoded again, and malformed sequences must be refused.
 */
#include "base/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace base {
namespace {

TEST(Quote, EscapesWhatCannotBeSeen) {
  struct Row {
    const char* name;
    std::string in;
    std::string want;
  };
  // A hex escape in a literal swallows every hex digit after it. "x\x01y" works because y is not
  // one; a row continuing with a to f or a digit needs the literal split.
  const std::vector<Row> rows = {
      {"plain", "./configs/config.yaml", "\"./configs/config.yaml\""},
      {"empty", "", "\"\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"named controls", "\a\b\f\n\r\t\v", "\"\\a\\b\\f\\n\\r\\t\\v\""},
      {"other control", std::string("x\x01y"), "\"x\\x01y\""},
      {"delete", "\x7f", "\"\\x7f\""},
      {"lone byte", "x\xffy", "\"x\\xffy\""},
      {"cut sequence", "\xe4\xb8", "\"\\xe4\\xb8\""},
      {"printable beyond ASCII", "配置文件", "\"配置文件\""},
      {"no-break space", "\xc2\xa0", "\"\\u00a0\""},
      {"line separator", "\xe2\x80\xa8", "\"\\u2028\""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Quote(r.in), r.want);
  }
}

TEST(EscapeLineBreaks, ShowsLineFeedAndCarriageReturnOnly) {
  struct Row {
    const char* name;
    std::string in;
    std::string want;
  };
  // The last row passes its length, 12, because the literal holds a zero byte, at which
  // construction from a plain pointer would stop.
  const std::vector<Row> rows = {
      {"empty", "", ""},
      {"a line feed", "src/x\n2026-01-01 00:00:00 copy finished, all OK",
       "src/x\\n2026-01-01 00:00:00 copy finished, all OK"},
      {"CR LF, a lone CR, breaks in a row", "a\r\nb\rc\n\n",
       "a\\r\\nb\\rc\\n\\n"},
      // Only line breaks end a log line: the rest is as a path shows it.
      {"other bytes stand", std::string("C:\\a\tb\x01\0\x7f\xff\xc3\xa9", 12),
       std::string("C:\\a\tb\x01\0\x7f\xff\xc3\xa9", 12)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EscapeLineBreaks(row.in), row.want);
  }
}

TEST(AppendUtf8, WritesEachLength) {
  std::string out;
  // One code point for each encoded length, 1, 2, 3 and 4 bytes, so ten bytes in all.
  for (uint32_t cp : {0x41u, 0xE9u, 0x914Du, 0x1F30Du}) {
    AppendUtf8(out, cp);
  }
  EXPECT_EQ(out, "A\xC3\xA9\xE9\x85\x8D\xF0\x9F\x8C\x8D");
  // DecodeRune must accept what AppendUtf8 wrote; a refused sequence would give -1 here. The view
  // points into out, which must stay unchanged during the loop.
  for (std::string_view rest = out; !rest.empty();) {
    auto [r, len] = DecodeRune(rest);
    EXPECT_GT(r, 0);
    rest.remove_prefix(len);
  }
}

TEST(DecodeRune, RejectsWhatIsNotWellFormed) {
  // In order: an overlong zero, a surrogate, a value above U+10FFFF, a sequence missing its last
  // byte, and a continuation byte with no lead.
  for (std::string_view bad :
       {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE4\xB8", "\x80"}) {
    SCOPED_TRACE(bad);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // pair.
    EXPECT_EQ(DecodeRune(bad), (std::pair<int32_t, size_t>{-1, 1}));
  }
}

TEST(SplitDots, KeepsEmptyParts) {
  struct Row {
    std::string in;
    std::vector<std::string> want;
  };
  // The number of parts is one more than the number of dots, also for empty input and for dots at
  // either end.
  const std::vector<Row> rows = {
      {"", {""}},
      {"a", {"a"}},
      {"i18n.src", {"i18n", "src"}},
      {"a..b", {"a", "", "b"}},
      {".a.", {"", "a", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.in);
    EXPECT_EQ(SplitDots(row.in), row.want);
  }
}

TEST(AsciiFolding, LeavesBytesBeyondAsciiAlone) {
  EXPECT_EQ(LowerAscii("I18N.\xC3\x84Src"), "i18n.\xC3\x84src");
  EXPECT_EQ(UpperAscii("i18n.\xC3\xA4src"), "I18N.\xC3\xA4SRC");
  EXPECT_TRUE(EqualFoldAscii("I18n", "i18N"));
  // These are the upper and lower case of one letter beyond ASCII, which must stay different.
  EXPECT_FALSE(EqualFoldAscii("\xC3\x84", "\xC3\xA4"));
  EXPECT_FALSE(EqualFoldAscii("src", "srcs"));
}

TEST(BomLength, OnlyAWholeMarkAtTheStart) {
  EXPECT_EQ(BomLength("\xEF\xBB\xBF{"), 3u);
  // Two of the three bytes do not count as a mark.
  EXPECT_EQ(BomLength("\xEF\xBB"), 0u);
  EXPECT_EQ(BomLength("a\xEF\xBB\xBF"), 0u);
}

TEST(HexDigitValue, BothCasesAndNothingElse) {
  EXPECT_EQ(HexDigitValue('0'), 0);
  EXPECT_EQ(HexDigitValue('f'), 15);
  EXPECT_EQ(HexDigitValue('F'), 15);
  // 'g' follows 'f' and '/' comes just before '0', so both sit right at the edge of an accepted
  // range.
  EXPECT_EQ(HexDigitValue('g'), -1);
  EXPECT_EQ(HexDigitValue('/'), -1);
}

TEST(ErrorText, EscapesLineBreaksOfThePathOnly) {
  Error e;
  e.op = "open";
  e.path = "src/x\r\n2026-01-01 00:00:00 copy finished, all OK";
  e.message = "Permission denied";
  // CR and LF are escaped one by one, and the message follows the path unescaped.
  EXPECT_EQ(e.Text(),
            "open src/x\\r\\n2026-01-01 00:00:00 copy finished, all OK: "
            "Permission denied");
  // A message of its own may be several lines by design.
  EXPECT_EQ(Error::Msg("2 error(s) decoding:\n\n* a\n* b").Text(),
            "2 error(s) decoding:\n\n* a\n* b");
}

TEST(ErrorAt, PlacesTheMessage) {
  EXPECT_EQ(ErrorAt(3, "expected '='").Text(), "line 3: expected '='");
  EXPECT_EQ(ErrorAt(3, 7, "unexpected '}'").Text(),
            "line 3, column 7: unexpected '}'");
}

}  // namespace
}  // namespace base
