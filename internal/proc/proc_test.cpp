#include "proc/proc.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>  // raise, SIGINT, ...
#include <cstdlib>  // std::_Exit, std::getenv
#include <ctime>    // tzset
#include <string>
#include <thread>
#include <vector>

#include "testing/scoped_env.hpp"

#ifndef _WIN32
#  include <pthread.h>      // pthread_kill, pthread_self
#  include <sys/syscall.h>  // SYS_gettid, SYS_nanosleep, SYS_clock_nanosleep
#  include <sys/wait.h>     // waitpid
#  include <unistd.h>       // fork, syscall

#  include <atomic>
#  include <fstream>
#endif

namespace proc {
namespace {

// Sets TZ for the lifetime of the object and puts the old value back; the C
// library rereads it at both ends.
class ScopedTZ {
 public:
  explicit ScopedTZ(const char* tz) : env_({{"TZ", tz}}) { tzset(); }

 private:
  // Declared first, so it runs last: after env_ has put TZ back.
  struct Reread {
    ~Reread() { tzset(); }
  } reread_;
  testsupport::ScopedEnv env_;
};

TEST(Logger, LineIsLocalDateTimeBlankMessageNewline) {
  struct Row {
    const char* name;
    const char* tz;
    std::time_t t;
    std::string message;
    std::string want;
  };
  // POSIX zone rules, so no zone database is needed.
  const std::vector<Row> rows = {
      {"epoch in UTC", "UTC0", 0, "x", "1970/01/01 00:00:00 x\n"},
      {"east of UTC moves the clock forward", "CST-8", 0, "x",
       "1970/01/01 08:00:00 x\n"},
      {"west of UTC reaches the day before", "EST5", 0, "x",
       "1969/12/31 19:00:00 x\n"},
      {"two-digit fields are padded", "UTC0", 1'000'000'000 - 86'400 * 246, "m",
       "2001/01/06 01:46:40 m\n"},
      {"text kept byte for byte", "UTC0", 1'700'000'000,
       "源目录不存在: stat a b: No such file or directory",
       "2023/11/14 22:13:20 源目录不存在: stat a b: No such file or "
       "directory\n"},
      {"no second newline", "UTC0", 0, "done\n", "1970/01/01 00:00:00 done\n"},
      {"empty message", "UTC0", 0, "", "1970/01/01 00:00:00 \n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedTZ tz(r.tz);
    EXPECT_EQ(FormatLogLine(r.message, r.t), r.want);
  }
}

#if GTEST_USES_POSIX_RE
constexpr char kStamp[] =
    "^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ";
#else  // GoogleTest's own expressions (Windows): no classes, no counts
constexpr char kStamp[] = "^\\d\\d\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d ";
#endif

TEST(LoggerDeathTest, FatalJoinsOperandsWithBlanksAndExitsWithOne) {
  // A prefix that ends in a blank is followed by a second one.
  EXPECT_EXIT(
      Fatal({"Fatal error config file: ", "open x: boom"}),
      testing::ExitedWithCode(1),
      std::string(kStamp) + "Fatal error config file:  open x: boom\n$");
  EXPECT_EXIT(Fatal({"a", "b", "c"}), testing::ExitedWithCode(1),
              std::string(kStamp) + "a b c\n$");
}

constexpr int kSurvived = 7;

TEST(SignalsDeathTest, SubscribedSignalsDoNotEndTheProcess) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no such signals; its console events need a "
                  "console";
#else
  EXPECT_EXIT(
      {
        SubscribeSignals();
        for (int round = 0; round < 2; ++round) {
          for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) {
            raise(sig);
          }
        }
        // The one-slot queue holds the first and drops the rest.
        std::_Exit(PendingSignals() == 1 ? kSurvived : 1);
      },
      testing::ExitedWithCode(kSurvived), "");
#endif
}

#ifndef _WIN32
// What /proc tells of thread `tid` of this process: the system call it is
// blocked in (-1 when running or unknown) and whether `sig` is pending for it.
// The signal test waits on these rather than on the clock, so a busy machine
// slows it down but cannot make it pass without checking anything.
long blockedIn(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
  long nr = -1;
  return in >> nr ? nr : -1;
}

bool pending(pid_t tid, int sig) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("SigPnd:", 0) == 0) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    }
  }
  return false;
}

bool sleeping(pid_t tid) {
  const long nr = blockedIn(tid);
  return nr == SYS_nanosleep || nr == SYS_clock_nanosleep;
}
#endif

TEST(SignalsDeathTest, SleepLastsThroughSignals) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no such signals; its console events need a "
                  "console";
#else
  if (std::getenv("TAVRIN_EMULATOR") != nullptr) {
    GTEST_SKIP() << "under qemu, /proc tells the system calls and pending "
                    "signals of the emulator's threads, not the program's";
  }
  // Exit statuses of one attempt besides kSurvived.
  constexpr int kCutShort = 1;      // the sleep ended early, or the process
  constexpr int kInconclusive = 2;  // the sleep ended before all four came
  int status = kInconclusive;
  // On a busy machine the four deliveries may not fit into the sleep; a
  // longer one is tried then.
  for (int ms = 300; status == kInconclusive && ms <= 300 * 32; ms *= 2) {
    const auto duration = std::chrono::milliseconds(ms);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      SubscribeSignals();
      const pid_t sleeper = static_cast<pid_t>(syscall(SYS_gettid));
      const pthread_t sleeper_thread = pthread_self();
      std::atomic<bool> woke{false};
      bool all_during = false;
      std::thread sender([&] {
        while (!woke && !sleeping(sleeper)) {
          std::this_thread::yield();
        }
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
          pthread_kill(sleeper_thread, sig);
          // Delivered once no longer pending; the handler has run by then.
          while (!woke && pending(sleeper, sig)) {
            std::this_thread::yield();
          }
        }
        all_during = !woke;
      });
      const auto start = std::chrono::steady_clock::now();
      Sleep(duration);
      const auto slept = std::chrono::steady_clock::now() - start;
      woke = true;
      sender.join();
      if (slept < duration) {
        std::_Exit(kCutShort);
      }
      std::_Exit(all_during ? kSurvived : kInconclusive);
    }
    int wstatus = 0;
    ASSERT_EQ(waitpid(child, &wstatus, 0), child);
    ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by signal " << WTERMSIG(wstatus);
    status = WEXITSTATUS(wstatus);
  }
  EXPECT_EQ(status, kSurvived);
#endif
}

}  // namespace
}  // namespace proc
