#include "syntax.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "feed.hpp"
#include "syntax_error.hpp"

// The library lexes and checks the text; what is ours is how the result
// looks: the parsed tree with each value's bytes, the repairs this codec makes
// to strings (feed.hpp), and the wording and place of each syntax error
// (syntax_error.hpp). This file is the SAX handler that builds the tree.
//
// The SAX events carry no positions; the handler takes them from the Feed:
// when an event fires, the lexer has read the value's last byte, plus one
// byte more after a number.

namespace json::detail {
namespace {

using Json = nlohmann::json;

// The SAX handler: builds the tree, follows where the parse stands, and keeps
// the first syntax error.
class Builder {
 public:
  Builder(std::string_view in, Feed& feed, Node& root)
      : in_(in), feed_(feed), root_(root) {}

  bool null() {
    scalar(Node::Kind::kNull, literalEnd());
    return true;
  }
  bool boolean(bool b) {
    Node& n = scalar(Node::Kind::kBool, literalEnd());
    n.boolean = b;
    return true;
  }
  bool number_integer(Json::number_integer_t) { return number(); }
  bool number_unsigned(Json::number_unsigned_t) { return number(); }
  bool number_float(Json::number_float_t, const Json::string_t&) {
    return number();
  }
  bool string(Json::string_t& s) {
    Node& n = scalar(Node::Kind::kString, literalEnd());
    n.text = std::move(s);
    return true;
  }
  bool binary(Json::binary_t&) { return false; }  // not in JSON text

  bool start_object(std::size_t) { return open(Node::Kind::kObject); }
  bool key(Json::string_t& k) {
    open_.back()->keys.push_back(std::move(k));
    progress_.last_end = literalEnd();
    progress_.expect = Expect::kAfterKey;
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Node::Kind::kArray); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) {
    fault_ = LibraryFault(in_, progress_, ex.what(),
                          feed_.ended() ? in_.size() : feed_.last());
    return false;
  }

  // One past the top-level value.
  std::size_t end() const { return progress_.last_end; }
  const SyntaxFault& fault() const { return fault_; }

 private:
  // After a string or literal the lexer's last byte is the value's last.
  std::size_t literalEnd() const { return feed_.last() + 1; }

  bool number() {
    // The lexer has read one byte past the number, or the end.
    Node& n =
        scalar(Node::Kind::kNumber, feed_.ended() ? in_.size() : feed_.last());
    n.text.assign(n.raw);
    return true;
  }

  // The node of a value that starts at the next token.
  Node& place() {
    value_start_ = NextToken(in_, progress_).start;
    if (open_.empty()) {
      return root_;
    }
    return open_.back()->items.emplace_back();
  }

  Node& scalar(Node::Kind kind, std::size_t end) {
    Node& n = place();
    n.kind = kind;
    n.raw = in_.substr(value_start_, end - value_start_);
    afterValue(end);
    return n;
  }

  bool open(Node::Kind kind) {
    if (open_.size() >= static_cast<std::size_t>(kMaxDepth)) {
      fault_ = {NextToken(in_, progress_).start, "exceeded max depth"};
      return false;
    }
    Node& n = place();
    n.kind = kind;
    open_.push_back(&n);
    starts_.push_back(value_start_);
    progress_.last_end = value_start_ + 1;
    progress_.expect =
        kind == Node::Kind::kObject ? Expect::kFirstKey : Expect::kFirstElement;
    return true;
  }

  bool close() {
    const std::size_t start = starts_.back();
    const std::size_t end = literalEnd();
    open_.back()->raw = in_.substr(start, end - start);
    open_.pop_back();
    starts_.pop_back();
    afterValue(end);
    return true;
  }

  void afterValue(std::size_t end) {
    progress_.last_end = end;
    if (open_.empty()) {
      progress_.expect = Expect::kAfterTop;
    } else if (open_.back()->kind == Node::Kind::kObject) {
      progress_.expect = Expect::kAfterMember;
    } else {
      progress_.expect = Expect::kAfterElement;
    }
  }

  std::string_view in_;
  Feed& feed_;
  Node& root_;
  std::vector<Node*> open_;          // the open containers, innermost last
  std::vector<std::size_t> starts_;  // where each of them starts
  Progress progress_;
  std::size_t value_start_ = 0;
  SyntaxFault fault_;
};

}  // namespace

Parsed ParseValue(std::string_view in, Node& out, Trailing trailing) {
  Feed feed(in);
  Builder builder(in, feed, out);
  if (!Json::sax_parse(FeedIterator(&feed), FeedIterator(), &builder,
                       Json::input_format_t::json,
                       /*strict=*/trailing == Trailing::kRejected)) {
    return {0, builder.fault()};
  }
  return {builder.end(), std::nullopt};
}

}  // namespace json::detail
