#pragma once

// The lexer and parser of HCL files, shared by the two grammars such a file
// may hold: HCL proper (parse_hcl.cpp) and its JSON form (parse_hcl_json.cpp).
// Private to the reader; ParseHcl in parsers.hpp is the entry point.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "reader/value.hpp"

namespace reader::hcl {

inline constexpr int kMaxDepth = 64;

enum class Tok {
  kEof,
  kIdent,
  kString,
  kHeredoc,
  kNumber,
  kBool,
  kLBrace,
  kRBrace,
  kLBracket,
  kRBracket,
  kAssign,
  kComma,
  kColon  // JSON text only
};

struct Token {
  Tok kind = Tok::kEof;
  std::string text;  // identifier, decoded string, number spelling
  int line = 1;
  int column = 1;
};

class Lexer {
 public:
  explicit Lexer(std::string_view text);

  // From the next token on, the text is read as JSON: ':' separates, and
  // strings take JSON's escapes only and hold no `${...}`.
  void SetJson() { json_ = true; }

  base::Result<Token> Next();

 private:
  int column() const { return static_cast<int>(pos_ - line_start_) + 1; }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  size_t identLength(size_t at) const;
  base::Error errorHere(const std::string& what) const;
  static std::string describeByte(char c);
  void newline();
  base::Result<Token> punct(Token& t, Tok kind);
  base::Result<void> skipSpaceAndComments();
  base::Result<Token> number(Token& t);
  base::Result<Token> quoted(Token& t);
  base::Result<void> escape(std::string& out);
  base::Result<Token> heredoc(Token& t);

  // JSON's rules, in parse_hcl_json.cpp.
  static bool isJsonNumber(std::string_view s);
  base::Result<void> jsonEscape(char e, int col, std::string& out);

  std::string_view text_;
  size_t pos_ = 0;
  size_t line_start_ = 0;
  int line_ = 1;
  bool json_ = false;
};

// Reads a file's tokens into its key tree: as JSON when its first token is
// '{', as HCL otherwise.
class Parser {
 public:
  explicit Parser(std::string_view text) : lexer_(text) {}

  base::Result<Table> Parse();

 private:
  // Shared by both grammars.
  base::Result<void> advance();
  base::Error unexpected(const std::string& expected) const;
  base::Error tooDeep() const;
  static base::Error unclosed(const Token& open);
  static void assign(Table& table, const std::string& key, Value value);
  base::Result<Value> scalar();

  // HCL proper.
  static bool isKey(const Token& t);
  base::Result<void> parseBody(Table& table, Tok end, int depth);
  base::Result<void> parseItem(Table& table, int depth);
  base::Result<Table> parseObject(int depth);
  base::Result<Value> parseValue(int depth);
  base::Result<Value> parseList(int depth);

  // The JSON form, in parse_hcl_json.cpp.
  base::Result<Table> parseJsonObject(int depth);
  base::Result<Value> parseJsonValue(int depth);
  base::Result<Value> parseJsonArray(int depth);

  Lexer lexer_;
  Token tok_;
};

}  // namespace reader::hcl
