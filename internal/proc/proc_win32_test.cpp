// The Win32 process services: environment names without regard to case, the
// home directory's sources, the wide command line.

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "proc/proc.hpp"
#include "testing/scoped_env.hpp"

namespace {

using testsupport::ScopedEnv;

TEST(Win32EnvTest, NamesWithoutRegardToCase) {
  ScopedEnv v({{"Tavrin.Test.Var", "\xe4\xb8\xad\xe6\x96\x87 x"}});
  for (const char* name :
       {"Tavrin.Test.Var", "TAVRIN.TEST.VAR", "tavrin.test.var"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(proc::Getenv(name),
              std::optional<std::string>("\xe4\xb8\xad\xe6\x96\x87 x"));
  }
  ScopedEnv empty({{"TAVRIN_TEST_EMPTY", ""}});
  EXPECT_EQ(proc::Getenv("tavrin_test_empty"), std::optional<std::string>(""));
  ScopedEnv gone({{"TAVRIN_TEST_UNSET", std::nullopt}});
  EXPECT_EQ(proc::Getenv("TAVRIN_TEST_UNSET"), std::nullopt);
}

TEST(Win32EnvTest, HomeFromDriveAndPathElseProfile) {
  {
    ScopedEnv env({{"HOMEDRIVE", "Q:"},
                   {"HOMEPATH", "\\users\\q"},
                   {"USERPROFILE", "P:\\profile"}});
    EXPECT_EQ(proc::HomeDir(), "Q:\\users\\q");
  }
  {
    ScopedEnv env({{"HOMEDRIVE", std::nullopt},
                   {"HOMEPATH", ""},
                   {"USERPROFILE", "P:\\profile"}});
    EXPECT_EQ(proc::HomeDir(), "P:\\profile");
  }
}

// The system runs the console handlers for each event on a new thread of its
// own, the last registered first. The test's watcher, registered after
// tavrin's handler, passes every event on to it and hands the test that
// thread, whose end says the event has been handled.
HANDLE g_event_thread = nullptr;
HANDLE g_event_seen = nullptr;

BOOL WINAPI watchConsoleEvent(DWORD) {
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(),
                  &g_event_thread, SYNCHRONIZE, FALSE, 0);
  SetEvent(g_event_seen);
  return FALSE;
}

// Ctrl+C reaches the handler on its own thread: the event is queued once, and
// the process lives on (a handler that let it through would end the test
// program here). Wine delivers Ctrl+C to a console of the process's own, not
// Ctrl+Break, so only Ctrl+C is sent.
TEST(Win32SignalTest, CtrlCIsQueuedAndSwallowed) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole()) << GetLastError();
  proc::SubscribeSignals();
  g_event_seen = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  ASSERT_NE(g_event_seen, nullptr) << GetLastError();
  ASSERT_TRUE(SetConsoleCtrlHandler(watchConsoleEvent, TRUE)) << GetLastError();
  for (int sent = 1; sent <= 2; ++sent) {
    SCOPED_TRACE(sent);
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << GetLastError();
    // The waits end at once; their limits only stop a test that would hang.
    ASSERT_EQ(WaitForSingleObject(g_event_seen, 10000), WAIT_OBJECT_0);
    ASSERT_NE(g_event_thread, nullptr) << GetLastError();
    ASSERT_EQ(WaitForSingleObject(g_event_thread, 10000), WAIT_OBJECT_0);
    CloseHandle(g_event_thread);
    g_event_thread = nullptr;
    EXPECT_EQ(proc::PendingSignals(), 1);
  }
  SetConsoleCtrlHandler(watchConsoleEvent, FALSE);
  CloseHandle(g_event_seen);
}

TEST(Win32ArgsTest, WideArgumentsAsUtf8) {
  std::wstring a0 = L"tavrin.exe", a1 = L"-c",
               a2 = L"Z:\\\u4e2d\u6587\\\U0001F600.yaml", a3;
  wchar_t* argv[] = {a0.data(), a1.data(), a2.data(), a3.data()};
  const std::vector<std::string> want = {
      "tavrin.exe", "-c", "Z:\\\xe4\xb8\xad\xe6\x96\x87\\\xf0\x9f\x98\x80.yaml",
      ""};
  EXPECT_EQ(proc::Utf8Args(4, argv), want);
}

}  // namespace
