#include <algorithm>  // std::count
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/text.hpp"
#include "reader/parsers.hpp"

namespace reader {
namespace {

// Deeper text is refused: the tree, its conversions and its destruction
// recurse.
constexpr size_t kMaxDepth = 1000;

// Builds the key tree straight from the parser's events, with an explicit
// stack, so no library tree is built and nothing recurses on the input.
class TreeBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return put(Value()); }
  bool boolean(bool b) { return put(Value::Bool(b)); }
  bool number_integer(json::number_integer_t i) { return put(Value::Int(i)); }
  bool number_unsigned(json::number_unsigned_t u) {
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return put(Value::Float(static_cast<double>(u)));
    }
    return put(Value::Int(static_cast<int64_t>(u)));
  }
  bool number_float(json::number_float_t d, const json::string_t&) {
    return put(Value::Float(d));
  }
  bool string(json::string_t& s) { return put(Value::String(std::move(s))); }
  bool binary(json::binary_t& b) {
    return put(Value::String(std::string(b.begin(), b.end())));
  }

  bool start_object(std::size_t) { return open(Value::MakeTable()); }
  bool key(json::string_t& k) {
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value::MakeList()); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) {
    error_ = message(ex.what());
    return false;
  }

  // The outcome once the parser has returned.
  base::Result<Table> Finish(bool parsed) {
    if (too_deep_) {
      return base::Error::Msg("nesting is deeper than " +
                              std::to_string(kMaxDepth) + " levels");
    }
    if (!parsed || !root_) {
      return base::Error::Msg(error_.empty() ? "invalid JSON text" : error_);
    }
    if (root_->is_null()) {
      return Table();
    }
    if (!root_->is_table()) {
      return base::Error::Msg(std::string("the top level is ") +
                              article(root_->kind()) + ", not an object");
    }
    return std::move(root_->as_table());
  }

 private:
  struct Frame {
    Value value;
    std::string key;
  };

  bool put(Value v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return true;
    }
    Frame& top = stack_.back();
    if (top.value.is_table()) {
      // A repeated key: the last one stands.
      top.value.as_table().insert_or_assign(top.key, std::move(v));
    } else {
      top.value.as_list().push_back(std::move(v));
    }
    return true;
  }

  bool open(Value container) {
    if (stack_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    stack_.push_back({std::move(container), {}});
    return true;
  }

  bool close() {
    Value v = std::move(stack_.back().value);
    stack_.pop_back();
    return put(std::move(v));
  }

  // "[json.exception.parse_error.101] parse error at line 1, column 2: x"
  // becomes "line 1, column 2: x".
  static std::string message(std::string what) {
    if (size_t close = what.find("] ");
        what.rfind("[json.exception.", 0) == 0 && close != std::string::npos) {
      what.erase(0, close + 2);
    }
    for (std::string_view lead : {"parse error at ", "parse error: "}) {
      if (what.rfind(lead, 0) == 0) {
        what.erase(0, lead.size());
        break;
      }
    }
    return what;
  }

  static const char* article(Value::Kind kind) {
    switch (kind) {
      case Value::Kind::kList:
        return "an array";
      case Value::Kind::kString:
        return "a string";
      case Value::Kind::kBool:
        return "a boolean";
      default:
        return "a number";
    }
  }

  std::vector<Frame> stack_;
  std::optional<Value> root_;
  std::string error_;
  bool too_deep_ = false;
};

}  // namespace

base::Result<Table> ParseJson(std::string_view text) {
  // The library's lexer takes a NUL byte for the end of the input and would
  // ignore what follows; JSON text never holds one.
  if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const std::string_view before = text.substr(0, nul);
    const size_t line =
        static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t line_start = before.rfind('\n') == std::string_view::npos
                                  ? 0
                                  : before.rfind('\n') + 1;
    return base::ErrorAt(line, nul - line_start + 1,
                         "syntax error - a NUL byte is not JSON text");
  }
  TreeBuilder builder;
  try {
    const bool parsed =
        nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Finish(parsed);
  } catch (const std::exception& e) {
    // The parser reports through parse_error; this catches what it throws
    // regardless, such as running out of memory.
    return base::Error::Msg(e.what());
  }
}

}  // namespace reader
