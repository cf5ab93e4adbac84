#include "feed.hpp"

#include "text.hpp"

// How the Feed cuts the input into units and what each unit hands over.

namespace json::detail {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kStray = "\x01";
constexpr std::string_view kEscapedReplacement = "\\ufffd";

// The value of four hexadecimal digits at s[i], or -1.
long hex4(std::string_view s, std::size_t i) {
  if (i + 4 > s.size()) {
    return -1;
  }
  long r = 0;
  for (std::size_t k = i; k < i + 4; ++k) {
    const char c = s[k];
    int v = -1;
    if (c >= '0' && c <= '9') {
      v = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      v = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      v = c - 'A' + 10;
    }
    if (v < 0) {
      return -1;
    }
    r = r * 16 + v;
  }
  return r;
}

}  // namespace

// A unit may hand over nothing (a digit left out), hence the loop.
void Feed::nextUnits() {
  while (out_pos_ == out_.size() && next_ < in_.size()) {
    unit_start_ = next_;
    out_pos_ = 0;
    if (in_string_) {
      stringUnit();
    } else {
      outsideUnit();
    }
    next_ = unit_start_ + unit_size_;
  }
}

void Feed::outsideUnit() {
  const char c = in_[unit_start_];
  if (in_number_) {
    if (IsDigit(c)) {
      ++digits_;
      // Later digits of a run are left out.
      if (digits_ <= 2) {
        take(1);
      } else {
        emit(1, {});
      }
      return;
    }
    if (c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-') {
      digits_ = 0;
      take(1);
      return;
    }
    in_number_ = false;
  }
  if (c == '-' || IsDigit(c)) {
    in_number_ = true;
    digits_ = c == '-' ? 0 : 1;
    take(1);
  } else if (c == '"') {
    in_string_ = true;
    take(1);
  } else if (c == '\0' || static_cast<unsigned char>(c) >= 0x80) {
    emit(1, kStray);
  } else {
    take(1);
  }
}

void Feed::stringUnit() {
  const std::size_t i = unit_start_;
  const auto c = static_cast<unsigned char>(in_[i]);
  if (c == '"') {
    in_string_ = false;
    take(1);
  } else if (c == '\\') {
    escapeUnit();
  } else if (c >= 0x80) {
    const std::size_t n = Utf8Length(in_, i);
    if (n == 0) {
      emit(1, kReplacement);
    } else {
      take(n);
    }
  } else {
    take(1);
  }
}

// A backslash and what it escapes. A surrogate pair passes whole; a lone
// surrogate is replaced; any other \u leaves its digits to the lexer.
void Feed::escapeUnit() {
  const std::size_t i = unit_start_;
  if (i + 1 == in_.size()) {
    take(1);
    return;
  }
  if (in_[i + 1] != 'u') {
    take(2);
    return;
  }
  const long unit = hex4(in_, i + 2);
  if (unit >= 0xD800 && unit < 0xDC00 && in_.substr(i + 6, 2) == "\\u") {
    const long low = hex4(in_, i + 8);
    if (low >= 0xDC00 && low < 0xE000) {
      take(12);
      return;
    }
  }
  if (unit >= 0xD800 && unit < 0xE000) {
    emit(6, kEscapedReplacement);
    return;
  }
  take(2);
}

}  // namespace json::detail
