#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "config/config.hpp"
#include "proc/proc.hpp"

namespace {

// Runs PrintWithJSON with standard output sent to a temporary file and gives
// back what it wrote.
std::string captureEcho() {
  std::fflush(stdout);
  FILE* tmp = std::tmpfile();
  EXPECT_NE(tmp, nullptr);
  const int saved = dup(STDOUT_FILENO);
  dup2(fileno(tmp), STDOUT_FILENO);
  config::PrintWithJSON();
  dup2(saved, STDOUT_FILENO);
  close(saved);

  std::string out;
  std::rewind(tmp);
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, tmp)) > 0;) {
    out.append(buf, n);
  }
  std::fclose(tmp);
  return out;
}

class EchoTest : public ::testing::Test {
 protected:
  void TearDown() override { *config::C = config::Config{}; }
};

TEST_F(EchoTest, WritesTheRecordIndentedByOneBlank) {
  struct Case {
    const char* name;
    std::string src;
    std::string dst;
    std::string want;
  } cases[] = {
      {"plain", "a", "b",
       "{\n \"I18n\": {\n  \"Src\": \"a\",\n  \"Dst\": \"b\"\n }\n}\n"},
      {"backslashes doubled", R"(.\i18n)", R"(D:\app\i18n)",
       "{\n \"I18n\": {\n  \"Src\": \".\\\\i18n\",\n  \"Dst\": "
       "\"D:\\\\app\\\\i18n\"\n }\n}\n"},
      {"empty", "", "",
       "{\n \"I18n\": {\n  \"Src\": \"\",\n  \"Dst\": \"\"\n }\n}\n"},
      {"slashes and chinese unchanged", "./configs/i18n", "/srv/国际化",
       "{\n \"I18n\": {\n  \"Src\": \"./configs/i18n\",\n  \"Dst\": "
       "\"/srv/国际化\"\n }\n}\n"},
      {"html and tab escaped", "a&b<c>", "x\ty",
       "{\n \"I18n\": {\n  \"Src\": \"a\\u0026b\\u003cc\\u003e\",\n  \"Dst\": "
       "\"x\\ty\"\n }\n}\n"},
      {"bad utf-8 replaced", "a\xFF", "\xE2\x80\xA8",
       "{\n \"I18n\": {\n  \"Src\": \"a\\ufffd\",\n  \"Dst\": \"\\u2028\"\n "
       "}\n}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config::C->I18n.Src = c.src;
    config::C->I18n.Dst = c.dst;
    EXPECT_EQ(captureEcho(), c.want);
  }
}

TEST_F(EchoTest, PlainRecordIsFortyFiveBytes) {
  config::C->I18n.Src = "a";
  config::C->I18n.Dst = "b";
  EXPECT_EQ(captureEcho().size(), 45u);
}

TEST_F(EchoTest, ClosedOrBrokenStdoutChangesNothing) {
  proc::IgnoreBrokenPipe();
  config::C->I18n.Src = "a";
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);

  close(STDOUT_FILENO);
  config::PrintWithJSON();

  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // no reader
  dup2(fds[1], STDOUT_FILENO);
  close(fds[1]);
  config::PrintWithJSON();

  dup2(saved, STDOUT_FILENO);
  close(saved);
  EXPECT_EQ(config::C->I18n.Src, "a");  // still here, and so are we
}

}  // namespace
