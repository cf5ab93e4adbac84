#pragma once

// Process services: the logger, standard streams, the environment, signals,
// sleeping and ending the process. proc_posix.cpp holds the POSIX backend; a
// Win32 backend defines the same functions in proc_win32.cpp.

#include <chrono>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace proc {

// --- Logger ---
// One process-wide logger whose settings never change: each line is
// "YYYY/MM/DD HH:MM:SS <message>\n" in local time, written to standard error
// in a single write.

// The log line for `message` at local time `t` (no trailing newline added if
// `message` already ends in one).
std::string FormatLogLine(std::string_view message, std::time_t t);

void Log(std::string_view message);

// Logs the operands joined by single blanks, then ends the process with
// status 1.
[[noreturn]] void Fatal(std::initializer_list<std::string_view> operands);

// --- Standard streams ---
// Each writes all of `text` with as few write calls as the system allows and
// ignores every failure: a closed stream or a pipe without a reader changes
// nothing for the caller.
void WriteStdout(std::string_view text);
void WriteStderr(std::string_view text);

// --- Environment ---
// The value of variable `name`, or nothing when it is not set. Names are
// case-sensitive on POSIX, not on Windows.
std::optional<std::string> Getenv(const std::string& name);

// The user's home directory: $HOME on POSIX; on Windows HOMEDRIVE and
// HOMEPATH put together, else USERPROFILE. Empty when unknown.
std::string HomeDir();

#ifdef _WIN32
// --- Command line ---
// The wide argument vector of wmain as UTF-8 texts.
std::vector<std::string> Utf8Args(int argc, wchar_t** argv);
#endif

// --- Signals ---
// Called first thing in main: a failed write to a closed pipe must come back as
// an error (EPIPE), not end the process. On Windows: standard output and error
// carry bytes unchanged (binary mode), and a console shows UTF-8.
void IgnoreBrokenPipe();

// Subscribes a one-slot queue, which nothing reads, to hang-up, interrupt,
// termination and quit, in that order. From then on none of the four ends the
// process or interrupts a system call that the process is in.
void SubscribeSignals();

// How many subscribed signals arrived (the queue holds at most one; later ones
// are dropped). For tests.
int PendingSignals();

// --- Time and exit ---
// Sleeps the whole duration, even when signals arrive meanwhile.
void Sleep(std::chrono::milliseconds duration);

[[noreturn]] void Exit(int status);

}  // namespace proc
