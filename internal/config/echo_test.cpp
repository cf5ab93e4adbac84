#include <gtest/gtest.h>

#include <cstdio>  // fflush
#include <string>
#include <vector>

#include "config/config.hpp"
#include "proc/proc.hpp"

#ifdef _WIN32
#  include <windows.h>
#else
#  include <sys/socket.h>  // socketpair, recv
#  include <unistd.h>

#  include <cerrno>
#endif

namespace {

// Standard output replaced for one scope and put back at its end; the echo
// and each stream under test in three forms: one that keeps every write
// apart, a closed one, and a pipe without a reader.
#ifdef _WIN32

class StdoutTo {
 public:
  explicit StdoutTo(HANDLE h) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, h);
  }
  ~StdoutTo() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }
  StdoutTo(const StdoutTo&) = delete;
  StdoutTo& operator=(const StdoutTo&) = delete;

 private:
  HANDLE saved_;
};

// The echo into a pipe in message mode, and what each write carried.
std::vector<std::string> echoWrites() {
  const std::wstring name = L"\\\\.\\pipe\\tavrin-echo-test-" +
                            std::to_wstring(GetCurrentProcessId());
  HANDLE server =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1,
                       1 << 16, 1 << 16, 0, nullptr);
  EXPECT_NE(server, INVALID_HANDLE_VALUE);
  HANDLE client = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(client, INVALID_HANDLE_VALUE);
  {
    StdoutTo out(client);
    config::PrintWithJSON();
  }
  CloseHandle(client);
  std::vector<std::string> writes;
  char buf[1 << 16];
  for (DWORD n = 0; ReadFile(server, buf, sizeof buf, &n, nullptr);) {
    writes.emplace_back(buf, n);
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
  CloseHandle(server);
  return writes;
}

void echoIntoClosedStdout() {
  HANDLE r = nullptr;
  HANDLE w = nullptr;
  ASSERT_TRUE(CreatePipe(&r, &w, nullptr, 0));
  CloseHandle(r);
  CloseHandle(w);  // a handle that no longer exists
  StdoutTo out(w);
  config::PrintWithJSON();
}

void echoIntoPipeWithoutReader() {
  HANDLE r = nullptr;
  HANDLE w = nullptr;
  ASSERT_TRUE(CreatePipe(&r, &w, nullptr, 0));
  CloseHandle(r);
  {
    StdoutTo out(w);
    config::PrintWithJSON();
  }
  CloseHandle(w);
}

#else

class StdoutTo {
 public:
  // `fd` -1 closes standard output.
  explicit StdoutTo(int fd) : saved_(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    if (fd < 0) {
      close(STDOUT_FILENO);
    } else {
      dup2(fd, STDOUT_FILENO);
    }
  }
  ~StdoutTo() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  StdoutTo(const StdoutTo&) = delete;
  StdoutTo& operator=(const StdoutTo&) = delete;

 private:
  int saved_;
};

// The echo into a datagram socket, and what each write carried.
std::vector<std::string> echoWrites() {
  int fds[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_DGRAM, 0, fds), 0);
  {
    StdoutTo out(fds[1]);
    config::PrintWithJSON();
  }
  close(fds[1]);
  std::vector<std::string> writes;
  char buf[1 << 16];
  for (ssize_t n; (n = recv(fds[0], buf, sizeof buf, MSG_DONTWAIT)) >= 0;) {
    writes.emplace_back(buf, static_cast<size_t>(n));
  }
  EXPECT_EQ(errno, EAGAIN);
  close(fds[0]);
  return writes;
}

void echoIntoClosedStdout() {
  StdoutTo out(-1);
  config::PrintWithJSON();
}

void echoIntoPipeWithoutReader() {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  StdoutTo out(fds[1]);
  close(fds[1]);
  config::PrintWithJSON();
}

#endif

// The bytes PrintWithJSON writes to standard output.
std::string captureEcho() {
  std::string out;
  for (const std::string& w : echoWrites()) {
    out += w;
  }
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

// A reader of the stream never meets part of a record: the plain one of 45
// bytes and one longer than a pipe writes at once (4096) go out in one write
// each.
TEST_F(EchoTest, TheRecordGoesOutInOneWrite) {
  for (const size_t size : {size_t{1}, size_t{10000}}) {
    SCOPED_TRACE(size);
    config::C->I18n.Src = std::string(size, 's');
    config::C->I18n.Dst = "b";
    const std::string record = "{\n \"I18n\": {\n  \"Src\": \"" +
                               config::C->I18n.Src +
                               "\",\n  \"Dst\": \"b\"\n }\n}\n";
    EXPECT_EQ(echoWrites(), std::vector<std::string>{record});
  }
}

// Echoes into a closed standard output and into a pipe without a reader
// neither end the process nor leave anything behind: the next echo is the
// record once, whole.
TEST_F(EchoTest, ClosedOrBrokenStdoutChangesNothing) {
  proc::IgnoreBrokenPipe();
  config::C->I18n.Src = "a";
  config::C->I18n.Dst = "b";
  echoIntoClosedStdout();
  echoIntoPipeWithoutReader();
  EXPECT_EQ(
      echoWrites(),
      std::vector<std::string>{
          "{\n \"I18n\": {\n  \"Src\": \"a\",\n  \"Dst\": \"b\"\n }\n}\n"});
}

}  // namespace
