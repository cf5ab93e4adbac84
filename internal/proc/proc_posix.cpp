#include "proc/proc.hpp"

#include <unistd.h>  // write

#include <atomic>
#include <cerrno>
#include <csignal>  // sigaction
#include <cstdlib>  // std::getenv, std::_Exit
#include <ctime>    // nanosleep

namespace proc {
namespace {

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
}

// The one-slot queue: the first signal fills it, later ones are dropped.
std::atomic<int> g_queue{0};

extern "C" void onSignal(int) {
  int empty = 0;
  g_queue.compare_exchange_strong(empty, 1);
}

}  // namespace

void WriteStdout(std::string_view text) {
  writeAll(STDOUT_FILENO, text);
}
void WriteStderr(std::string_view text) {
  writeAll(STDERR_FILENO, text);
}

std::optional<std::string> Getenv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  if (v == nullptr) {
    return std::nullopt;
  }
  return std::string(v);
}

std::string HomeDir() {
  return Getenv("HOME").value_or("");
}

void IgnoreBrokenPipe() {
  std::signal(SIGPIPE, SIG_IGN);
}

void SubscribeSignals() {
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  // Restart interrupted system calls, so that a signal during the mirroring
  // changes nothing about it.
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGHUP, SIGINT, SIGTERM, SIGQUIT}) {
    sigaction(sig, &sa, nullptr);
  }
}

int PendingSignals() {
  return g_queue.load();
}

void Sleep(std::chrono::milliseconds duration) {
  struct timespec req {};
  req.tv_sec = static_cast<time_t>(duration.count() / 1000);
  req.tv_nsec = static_cast<long>((duration.count() % 1000) * 1000000);
  struct timespec rem {};
  while (nanosleep(&req, &rem) != 0 && errno == EINTR) {
    req = rem;
  }
}

void Exit(int status) {
  std::_Exit(status);
}

}  // namespace proc
