#pragma once

// Environment variables set or removed for one scope, and put back as they
// were at its end. On Windows both copies of the environment change: the
// process's own block, which the program reads (GetEnvironmentVariableW),
// and the C runtime's, which getenv reads.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#ifdef _WIN32
#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <stdlib.h>   // _wputenv_s
#  include <windows.h>  // GetEnvironmentVariableW, SetEnvironmentVariableW
#else
#  include <stdlib.h>  // getenv, setenv, unsetenv
#endif

namespace testsupport {

class ScopedEnv {
 public:
  // Variable names and their values for the scope; nullopt removes one.
  using Vars = std::map<std::string, std::optional<std::string>>;

  explicit ScopedEnv(const Vars& vars) {
    for (const auto& [name, value] : vars) {
      saved_.emplace(name, Get(name));
      Set(name, value);
    }
  }
  // The same for a list written in place: {{"TZ", "UTC0"}, {"HOME", nullopt}}.
  struct Var {
    std::string name;
    std::optional<std::string> value;
  };
  ScopedEnv(std::initializer_list<Var> vars) : ScopedEnv(toVars(vars)) {}
  ~ScopedEnv() {
    for (const auto& [name, value] : saved_) {
      Set(name, value);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  // The value of `name`, or nullopt when it is not set.
  static std::optional<std::string> Get(const std::string& name) {
#ifdef _WIN32
    const std::wstring wname = widen(name);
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
        return narrow(value);
      }
      value.resize(n);
    }
#else
    const char* value = ::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
#endif
  }

  // Sets `name` to `value`, or removes it for nullopt.
  static void Set(const std::string& name,
                  const std::optional<std::string>& value) {
#ifdef _WIN32
    const std::wstring wname = widen(name);
    const std::wstring wvalue = widen(value.value_or(""));
    // The runtime's copy cannot hold an empty value: "" removes it there.
    ::_wputenv_s(wname.c_str(), wvalue.c_str());
    SetEnvironmentVariableW(wname.c_str(), value ? wvalue.c_str() : nullptr);
#else
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
#endif
  }

 private:
  static Vars toVars(std::initializer_list<Var> vars) {
    Vars out;
    for (const Var& v : vars) {
      out[v.name] = v.value;
    }
    return out;
  }

#ifdef _WIN32
  // The conversions are the system's own, not the code under test's.
  static std::wstring widen(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(),
                                      static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()),
                        w.data(), n);
    return w;
  }
  static std::string narrow(const std::wstring& w) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                            nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()),
                        s.data(), n, nullptr, nullptr);
    return s;
  }
#endif

  Vars saved_;
};

}  // namespace testsupport
