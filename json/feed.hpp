#pragma once

// The input as the library's lexer reads it: a Feed hands the text over byte
// by byte, with a few same-meaning changes, through an input iterator, and
// knows the input offset of each byte it handed over. Private to the module.

#include <algorithm>  // std::min
#include <cstddef>
#include <iterator>  // std::input_iterator_tag
#include <string_view>

namespace json::detail {

// Where the library would reject what this codec accepts, or accept what it
// rejects, the Feed hands over other bytes that make the library agree:
//  - in strings, a byte that begins no well-formed UTF-8 becomes U+FFFD, and
//    a surrogate escape without its partner becomes \ufffd;
//  - outside strings, NUL (which the library takes for the end) and bytes of
//    0x80 and above (a byte-order mark, which it would skip) become 0x01,
//    which it rejects as we do;
//  - in numbers, each run of digits is cut to two, so that no number is too
//    large for the library; values are read from the input's own bytes.
// Only bytes the lexer has yet to read are changed, and every change keeps
// the place of any error the lexer can meet.
//
// The input is cut into units (a byte, a UTF-8 sequence, an escape), each
// handing over its own bytes or their replacement. The lexer calls More, Peek
// and Next for every byte, so those stay here to be inlined.
class Feed {
 public:
  explicit Feed(std::string_view in) : in_(in) {}

  // Whether a byte is left; false means the lexer has read the end.
  bool More() {
    fill();
    if (out_pos_ < out_.size()) {
      return true;
    }
    ended_ = true;
    return false;
  }
  char Peek() {
    fill();
    return out_[out_pos_];
  }
  void Next() {
    last_ = unit_start_ + std::min(out_pos_, unit_size_ - 1);
    ++out_pos_;
  }

  // The input offset of the byte the lexer read last.
  std::size_t last() const { return last_; }
  // Whether the lexer has read past the last byte.
  bool ended() const { return ended_; }

 private:
  // Makes the next unit current once the current one is handed over.
  void fill() {
    if (out_pos_ == out_.size()) {
      nextUnits();
    }
  }
  void nextUnits();

  void take(std::size_t size) { emit(size, in_.substr(unit_start_, size)); }
  void emit(std::size_t size, std::string_view out) {
    unit_size_ = size;
    out_ = out;
  }

  void outsideUnit();
  void stringUnit();
  void escapeUnit();

  std::string_view in_;
  std::size_t next_ = 0;        // the first input byte of no unit yet
  std::size_t unit_start_ = 0;  // the current unit's bytes in the input
  std::size_t unit_size_ = 1;
  std::string_view out_;  // what the current unit hands over
  std::size_t out_pos_ = 0;
  std::size_t last_ = 0;
  bool ended_ = false;
  bool in_string_ = false;
  bool in_number_ = false;
  int digits_ = 0;  // in the current run of digits of a number
};

// The library's view of a Feed: an input iterator, equal to the default one
// at the end.
class FeedIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  FeedIterator() = default;
  explicit FeedIterator(Feed* feed) : feed_(feed) {}

  char operator*() const { return feed_->Peek(); }
  FeedIterator& operator++() {
    feed_->Next();
    return *this;
  }
  FeedIterator operator++(int) {
    FeedIterator before = *this;
    feed_->Next();
    return before;
  }
  friend bool operator==(const FeedIterator& a, const FeedIterator& b) {
    if (a.feed_ != nullptr && b.feed_ != nullptr) {
      return a.feed_ == b.feed_;
    }
    Feed* feed = a.feed_ != nullptr ? a.feed_ : b.feed_;
    return feed == nullptr || !feed->More();
  }

 private:
  Feed* feed_ = nullptr;
};

}  // namespace json::detail
