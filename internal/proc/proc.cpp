/*
 * Turns messages into timestamped lines for standard error; Fatal joins its operands, logs them
 * through Log and only then exits.
 */
#include "proc/proc.hpp"

#include <cstdio>  // std::snprintf
#include <ctime>   // localtime_r, localtime_s

namespace proc {

std::string FormatLogLine(std::string_view message, std::time_t t) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  char stamp[64];
  // tm_year counts from 1900 and tm_mon from 0, so 101 and 0 print as 2001/01.
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d ",
                tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
  std::string line(stamp);
  line.append(message);
  if (line.empty() || line.back() != '\n') {
    line.push_back('\n');
  }
  return line;
}

void Log(std::string_view message) {
  WriteStderr(FormatLogLine(message, std::time(nullptr)));
}

void Fatal(std::initializer_list<std::string_view> operands) {
  std::string text;
  bool first = true;
  for (std::string_view op : operands) {
    // An operand's own trailing blank is kept, so "a: " and "b" give two blanks between them.
    if (!first) {
      text.push_back(' ');
    }
    first = false;
    text.append(op);
  }
  Log(text);
  Exit(1);
}

}  // namespace proc
