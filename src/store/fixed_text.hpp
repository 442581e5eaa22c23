// A NUL-terminated text in a buffer of fixed size, as the program's work
// buffers and name fields are. Every write is bounded: text that would not
// fit is cut, never written past the buffer. The length is kept beside the
// text, so that asking for it costs nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace quillora {

template <std::size_t Size>
class FixedText {
 public:
  static constexpr std::size_t Capacity = Size - 1;  // characters, without the NUL

  FixedText() { data_[0] = 0; }

  std::size_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  const char* c_str() const { return data_; }
  std::string_view view() const { return std::string_view(data_, length_); }
  std::string str() const { return std::string(view()); }
  // The byte at i, or 0 past the text.
  unsigned char at(std::size_t i) const {
    return i < length() ? static_cast<unsigned char>(data_[i]) : 0;
  }

  void clear() { end_at(0); }
  void assign(std::string_view text) {
    length_ = 0;
    append(text);
  }
  void append(std::string_view text) {
    std::size_t n = std::min(text.size(), Capacity - length_);
    // An empty view may have no data at all: nothing is copied from it.
    if (n == 0) return;
    // An embedded NUL ends the text, as it would in the buffer.
    if (const void* nul = std::memchr(text.data(), 0, n)) {
      n = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
    }
    std::memmove(data_ + length_, text.data(), n);
    end_at(length_ + n);
  }
  void push_back(unsigned char ch) {
    if (length_ < Capacity && ch != 0) {
      data_[length_] = static_cast<char>(ch);
      end_at(length_ + 1);
    }
  }
  // Cut the text to at most n characters.
  void truncate(std::size_t n) {
    if (n < length_) end_at(n);
  }
  // Put a character at i (0 <= i < Capacity) and end the text after it when
  // i was at or past its end: how the pending word grows one key at a time.
  void put(std::size_t i, unsigned char ch) {
    if (i >= Capacity) return;
    std::size_t len = length_;
    if (i > len) std::memset(data_ + len, ' ', i - len);
    data_[i] = static_cast<char>(ch);
    // A NUL put inside the text ends it there, as it would in the buffer.
    if (ch == 0) {
      end_at(i);
    } else if (i >= len) {
      end_at(i + 1);
    }
  }
  void insert(std::size_t i, unsigned char ch) {
    std::size_t len = length_;
    if (i > len || i >= Capacity || ch == 0) return;
    std::size_t keep = std::min(len, Capacity - 1);  // the last character falls off a full buffer
    std::memmove(data_ + i + 1, data_ + i, keep - i);
    data_[i] = static_cast<char>(ch);
    end_at(keep + 1);
  }
  void erase(std::size_t i, std::size_t count = 1) {
    std::size_t len = length_;
    if (i >= len) return;
    count = std::min(count, len - i);
    std::memmove(data_ + i, data_ + i + count, len - i - count + 1);
    length_ = len - count;
  }

 private:
  void end_at(std::size_t n) {
    data_[n] = 0;
    length_ = n;
  }

  char data_[Size];
  std::size_t length_ = 0;
};

// EditLine and WorkLine: 141 bytes.
using LineBuffer = FixedText<141>;
// DocumentName and DirectoryPattern: 68 bytes.
using NameBuffer = FixedText<68>;

}  // namespace quillora
