#pragma once

// Syntax errors as this codec words them. The library stops at the first
// error with a text of its own; from that text, the bytes around and what the
// grammar expected after the last SAX event, this finds the byte that is
// wrong and says what is wrong there. Private to the module.

#include <cstddef>
#include <string_view>

#include "syntax.hpp"

namespace json::detail {

// What the grammar expects after the last event.
enum class Expect {
  kValue,         // the top-level value
  kAfterTop,      // nothing but white space
  kFirstKey,      // a key or '}' after '{'
  kAfterKey,      // ':' and a value
  kAfterMember,   // ',' and a key, or '}'
  kFirstElement,  // a value or ']' after '['
  kAfterElement,  // ',' and a value, or ']'
};

// Where a parse stands between two events; the SAX handler keeps it.
struct Progress {
  Expect expect = Expect::kValue;
  std::size_t last_end = 0;  // one past the last event's token
};

// Where the token after the last event starts, past a separator that may
// stand there.
struct Token {
  std::size_t start;
  bool separated;  // past a ',' or ':'
};
Token NextToken(std::string_view in, const Progress& progress);

// The fault for the error the library reported with the text `what` (its
// exception's), in `in`, the lexer having last read the byte at `lexed`
// (in.size() once it read past the end).
SyntaxFault LibraryFault(std::string_view in, const Progress& progress,
                         std::string_view what, std::size_t lexed);

}  // namespace json::detail
