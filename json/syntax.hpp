#pragma once

// Reading JSON text for the module: the library's parser turned into our
// parsed values (detail::Node) and our syntax errors. Private to the module.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace json::detail {

// Whether text may follow the value.
enum class Trailing {
  kRejected,  // only white space may follow (Unmarshal, RawMessage)
  kAllowed,   // the value ends where it ends (Decoder)
};

// A syntax error: the offset of the bad byte in the text parsed (its size
// for a premature end), and what is wrong there.
struct SyntaxFault {
  std::size_t at = 0;
  std::string what;  // "invalid character 'x' after top-level value"
};

struct Parsed {
  std::size_t end = 0;  // one past the value
  std::optional<SyntaxFault> fault;
};

// Parses the JSON value at the start of `in` into `out`, after white space.
// Strings have ill-formed UTF-8 and lone surrogate escapes replaced by
// U+FFFD; nesting is limited to kMaxDepth. `out` is only meant to be used
// when there is no fault.
Parsed ParseValue(std::string_view in, Node& out, Trailing trailing);

// The error for `fault` in `text`, whose first byte lies at `base` in the
// whole input: "json: line L, column C: <what>".
Error SyntaxError(const SyntaxFault& fault, std::string_view text,
                  Position base = {});

}  // namespace json::detail
