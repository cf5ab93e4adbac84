#include "syntax_error.hpp"

#include <algorithm>  // std::min
#include <string>

#include "text.hpp"

// Finding the bad byte of a syntax error, and the words for it.

namespace json::detail {
namespace {

std::size_t skipSpace(std::string_view in, std::size_t i) {
  while (i < in.size() && IsSpace(in[i])) {
    ++i;
  }
  return i;
}

// How a byte is shown in a syntax error.
std::string quoteChar(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c == '\'') {
    return "'\\''";
  }
  if (c >= 0x20 && c < 0x7F) {
    return std::string("'") + ch + "'";
  }
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string("'\\x") + kHex[c >> 4] + kHex[c & 0xF] + "'";
}

// Whether a token that starts as `token` may stand here. The lexer reads a
// whole token before the parser judges its place; a token that may not stand
// here is wrong from its first byte, whatever follows.
bool fits(std::string_view in, Expect expect, const Token& token) {
  if (token.start >= in.size()) {
    return false;
  }
  const char c = in[token.start];
  const bool value = c == '{' || c == '[' || c == '"' || c == '-' ||
                     IsDigit(c) || c == 't' || c == 'f' || c == 'n';
  switch (expect) {
    case Expect::kValue:
    case Expect::kFirstElement:
      return value;
    case Expect::kAfterKey:
    case Expect::kAfterElement:
      return token.separated && value;
    case Expect::kFirstKey:
      return c == '"';
    case Expect::kAfterMember:
      return token.separated && c == '"';
    case Expect::kAfterTop:
      return false;
  }
  return false;
}

// What a byte at the start of a token breaks.
std::string_view context(Expect expect, bool separated) {
  switch (expect) {
    case Expect::kValue:
    case Expect::kFirstElement:
      return "looking for beginning of value";
    case Expect::kAfterTop:
      return "after top-level value";
    case Expect::kFirstKey:
      return "looking for beginning of object key string";
    case Expect::kAfterKey:
      return separated ? "looking for beginning of value" : "after object key";
    case Expect::kAfterMember:
      return separated ? "looking for beginning of object key string"
                       : "after object key:value pair";
    case Expect::kAfterElement:
      return separated ? "looking for beginning of value"
                       : "after array element";
  }
  return "looking for beginning of value";
}

// The message for the bad byte at `at`; `lexer` is the library's text.
std::string describe(std::string_view in, Expect expect, std::size_t at,
                     const Token& token, std::string_view lexer) {
  if (at >= in.size()) {
    return "unexpected end of JSON input";
  }
  std::string text = "invalid character " + quoteChar(in[at]) + " ";
  if (at <= token.start) {
    return text.append(context(expect, token.separated));
  }
  const char first = in[token.start];
  if (first == '"') {
    if (lexer.find("after backslash") != std::string_view::npos) {
      return text + "in string escape code";
    }
    if (lexer.find("hex digits") != std::string_view::npos) {
      return text + "in \\u hexadecimal character escape";
    }
    return text + "in string literal";
  }
  if (first == '-' || IsDigit(first)) {
    const char before = in[at - 1];
    if (before == '-' && at - 1 == token.start) {
      return text + "in numeric literal";
    }
    if (before == '.') {
      return text + "after decimal point in numeric literal";
    }
    return text + "in exponent of numeric literal";
  }
  const std::string_view word = first == 't'   ? "true"
                                : first == 'f' ? "false"
                                               : "null";
  const std::size_t k = std::min(at - token.start, word.size() - 1);
  return text + "in literal " + std::string(word) + " (expecting " +
         quoteChar(word[k]) + ")";
}

}  // namespace

Token NextToken(std::string_view in, const Progress& progress) {
  std::size_t i = skipSpace(in, progress.last_end);
  char separator = 0;
  if (progress.expect == Expect::kAfterKey) {
    separator = ':';
  } else if (progress.expect == Expect::kAfterMember ||
             progress.expect == Expect::kAfterElement) {
    separator = ',';
  }
  if (separator != 0 && i < in.size() && in[i] == separator) {
    return {skipSpace(in, i + 1), true};
  }
  return {i, false};
}

SyntaxFault LibraryFault(std::string_view in, const Progress& progress,
                         std::string_view what, std::size_t lexed) {
  // A lexer error quotes what the lexer read; it stopped on the bad byte.
  // Otherwise a whole token came where it may not stand.
  const std::size_t read = what.find("; last read: '");
  const Token token = NextToken(in, progress);
  std::size_t at = token.start;
  if (read != std::string_view::npos && fits(in, progress.expect, token)) {
    at = lexed;
  }
  return {at, describe(in, progress.expect, at, token, what.substr(0, read))};
}

Error SyntaxError(const SyntaxFault& fault, std::string_view text,
                  Position base) {
  base.Advance(text.substr(0, fault.at));
  return Error(ErrorKind::kSyntax,
               "json: line " + std::to_string(base.line) + ", column " +
                   std::to_string(base.column) + ": " + fault.what,
               base.offset);
}

}  // namespace json::detail
