#include "proc/proc.hpp"

#include <fcntl.h>  // _O_BINARY
#include <io.h>     // _setmode
#include <windows.h>  // WriteFile, GetEnvironmentVariableW, SetConsoleCtrlHandler, ...

#include <algorithm>  // std::min
#include <atomic>
#include <cstdio>  // _fileno, stdout, stderr

#include "base/wide.hpp"

namespace proc {
namespace {

using base::Narrow;
using base::Widen;

void writeAll(DWORD which, std::string_view text) {
  HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) {
    return;
  }
  // A console shows UTF-8 bytes in its own code page; its wide call shows
  // every character as it is. Pipes and files get the bytes unchanged.
  DWORD console_mode = 0;
  if (GetConsoleMode(h, &console_mode)) {
    std::wstring w = Widen(text);
    std::wstring_view rest(w);
    while (!rest.empty()) {
      DWORD written = 0;
      const DWORD chunk =
          static_cast<DWORD>(std::min<size_t>(rest.size(), 16384));
      if (!WriteConsoleW(h, rest.data(), chunk, &written, nullptr) ||
          written == 0) {
        return;
      }
      rest.remove_prefix(written);
    }
    return;
  }
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD chunk =
        static_cast<DWORD>(std::min<size_t>(text.size(), 1u << 30));
    if (!WriteFile(h, text.data(), chunk, &written, nullptr) || written == 0) {
      return;
    }
    text.remove_prefix(written);
  }
}

// The one-slot queue: the first event fills it, later ones are dropped.
std::atomic<int> g_queue{0};

BOOL WINAPI onConsoleEvent(DWORD event) {
  int empty = 0;
  g_queue.compare_exchange_strong(empty, 1);
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      return TRUE;
    default:
      // Console close, log-off and shut-down: returning would end the
      // process at once; held here, the run goes on until the system ends it
      // after its own grace period.
      for (;;) {
        ::Sleep(INFINITE);
      }
  }
}

}  // namespace

void WriteStdout(std::string_view text) {
  writeAll(STD_OUTPUT_HANDLE, text);
}
void WriteStderr(std::string_view text) {
  writeAll(STD_ERROR_HANDLE, text);
}

std::optional<std::string> Getenv(const std::string& name) {
  const std::wstring wname = Widen(name);
  std::wstring value(256, L'\0');
  for (;;) {
    SetLastError(ERROR_SUCCESS);
    const DWORD n = GetEnvironmentVariableW(wname.c_str(), value.data(),
                                            static_cast<DWORD>(value.size()));
    if (n == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
        return std::nullopt;
      }
      return std::string();
    }
    if (n < value.size()) {
      value.resize(n);
      return Narrow(value);
    }
    value.resize(n);
  }
}

std::string HomeDir() {
  std::string home =
      Getenv("HOMEDRIVE").value_or("") + Getenv("HOMEPATH").value_or("");
  if (home.empty()) {
    home = Getenv("USERPROFILE").value_or("");
  }
  return home;
}

std::vector<std::string> Utf8Args(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  args.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    args.push_back(Narrow(argv[i]));
  }
  return args;
}

void IgnoreBrokenPipe() {
  // Writes go straight to the handles, but the C runtime's streams would add
  // a carriage return before every line feed in text mode.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void SubscribeSignals() {
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

int PendingSignals() {
  return g_queue.load();
}

void Sleep(std::chrono::milliseconds duration) {
  // ::Sleep is not cut short by console events; the handler runs on its own
  // thread.
  ::Sleep(static_cast<DWORD>(duration.count()));
}

void Exit(int status) {
  ExitProcess(static_cast<UINT>(status));
}

}  // namespace proc
