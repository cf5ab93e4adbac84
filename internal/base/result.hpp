#pragma once

// Error values and Result<T>: how every fallible call in tavrin reports
// failure. g++ 12 in C++20 mode has no <expected>, so this is our own small
// version.

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace base {

// What kind of failure an Error is, where a caller must tell them apart.
// "Does not exist" is its own outcome so nobody parses a message for it.
enum class ErrorKind {
  kOther,
  kNotFound,  // ENOENT / ENOTDIR (Win32: file-not-found, path-not-found)
};

struct Error {
  std::string
      op;  // operation word: "open", "mkdir", "chmod", ...; may be empty
  std::string path;     // the path as passed to the operation
  std::string message;  // the system's text for the error code, or our own text
  ErrorKind kind = ErrorKind::kOther;

  // "<op> <path>: <message>", or just the message when there is no operation.
  // A line feed or carriage return in `path` shows as \n or \r, so that a
  // name cannot end the line the text goes into or begin another.
  std::string Text() const;

  // An error that is only a message (parse failures, decoding failures, ...).
  static Error Msg(std::string text) {
    Error e;
    e.message = std::move(text);
    return e;
  }
};

// A value of type T, or an Error.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::move(value)) {}      // NOLINT: implicit on purpose
  Result(Error error) : v_(std::move(error)) {}  // NOLINT

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(v_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(v_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(v_));
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  const Error& error() const {
    assert(!ok());
    return std::get<1>(v_);
  }

 private:
  std::variant<T, Error> v_;
};

// Success or an Error.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), ok_(false) {}  // NOLINT

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Error& error() const {
    assert(!ok_);
    return error_;
  }

 private:
  Error error_;
  bool ok_ = true;
};

}  // namespace base

// Returns the error of `expr`, a Result, from the enclosing function when it
// failed; a success goes on to the next statement. A macro because only the
// caller's own `return` can leave the caller, and the statement-expression
// that would let it also yield the value is not standard C++.
#define TAVRIN_TRY(expr)                           \
  do {                                             \
    if (auto tavrin_try_ = (expr); !tavrin_try_) { \
      return tavrin_try_.error();                  \
    }                                              \
  } while (false)

// Returns the error of `expr`, a Result<T>, from the enclosing function when
// it failed; otherwise moves its value into `lhs`, a declaration or something
// assignable:
//   TAVRIN_TRY_ASSIGN(auto path, Locate());   // declares `path`, a T
//   TAVRIN_TRY_ASSIGN(tok_, lexer_.Next());   // assigns to `tok_`
// A macro for the reason TAVRIN_TRY is one. It expands to several statements
// in the enclosing scope (`lhs` has to outlive it), so it stands only where a
// declaration may, and at most once a line: the Result it keeps is named after
// the line.
#define TAVRIN_TRY_ASSIGN(lhs, expr) \
  TAVRIN_TRY_ASSIGN_(TAVRIN_TRY_NAME_(__LINE__), lhs, expr)
#define TAVRIN_TRY_ASSIGN_(result, lhs, expr) \
  auto result = (expr);                       \
  if (!result) {                              \
    return result.error();                    \
  }                                           \
  lhs = std::move(result).value()
#define TAVRIN_TRY_NAME_(line) TAVRIN_TRY_JOIN_(tavrin_try_, line)
#define TAVRIN_TRY_JOIN_(a, b) a##b
