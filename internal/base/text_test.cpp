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

TEST(AppendUtf8, WritesEachLength) {
  std::string out;
  for (uint32_t cp : {0x41u, 0xE9u, 0x914Du, 0x1F30Du}) {
    AppendUtf8(out, cp);
  }
  EXPECT_EQ(out, "A\xC3\xA9\xE9\x85\x8D\xF0\x9F\x8C\x8D");
  for (std::string_view rest = out; !rest.empty();) {
    auto [r, len] = DecodeRune(rest);
    EXPECT_GT(r, 0);
    rest.remove_prefix(len);
  }
}

TEST(DecodeRune, RejectsWhatIsNotWellFormed) {
  for (std::string_view bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                               "\xE4\xB8", "\x80"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(DecodeRune(bad), (std::pair<int32_t, size_t>{-1, 1}));
  }
}

}  // namespace
}  // namespace base
