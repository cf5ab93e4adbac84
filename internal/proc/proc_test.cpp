#include "proc/proc.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>  // raise, SIGINT, ...
#include <cstdlib>  // std::_Exit
#include <ctime>    // tzset
#include <string>
#include <thread>
#include <vector>

#include "testing/scoped_env.hpp"

#ifndef _WIN32
#  include <pthread.h>  // pthread_kill, pthread_self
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

TEST(SignalsDeathTest, SleepLastsThroughSignals) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no such signals; its console events need a "
                  "console";
#else
  EXPECT_EXIT(
      {
        SubscribeSignals();
        const pthread_t sleeper = pthread_self();
        std::thread sender([sleeper] {
          for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pthread_kill(sleeper, sig);
          }
        });
        const auto start = std::chrono::steady_clock::now();
        Sleep(std::chrono::milliseconds(300));
        const auto slept = std::chrono::steady_clock::now() - start;
        sender.join();
        std::_Exit(slept >= std::chrono::milliseconds(300) ? kSurvived : 1);
      },
      testing::ExitedWithCode(kSurvived), "");
#endif
}

}  // namespace
}  // namespace proc
