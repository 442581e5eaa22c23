// A NUL-terminated text in a buffer of fixed size, as the program's work
// buffers and name fields are. Every write is bounded: text that would not
// fit is cut, never written past the buffer.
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

  std::size_t length() const { return std::strlen(data_); }
  bool empty() const { return data_[0] == 0; }
  const char* c_str() const { return data_; }
  std::string_view view() const { return std::string_view(data_, length()); }
  std::string str() const { return std::string(view()); }
  // The byte at i, or 0 past the text.
  unsigned char at(std::size_t i) const {
    return i < length() ? static_cast<unsigned char>(data_[i]) : 0;
  }

  void clear() { data_[0] = 0; }
  void assign(std::string_view text) {
    std::size_t n = std::min(text.size(), Capacity);
    // An empty view may have no data at all: nothing is copied from it.
    if (n > 0) std::memcpy(data_, text.data(), n);
    data_[n] = 0;
    // An embedded NUL ends the text, as it would in the buffer.
    data_[std::strlen(data_)] = 0;
  }
  void append(std::string_view text) {
    std::size_t len = length();
    std::size_t n = std::min(text.size(), Capacity - len);
    if (n > 0) std::memcpy(data_ + len, text.data(), n);
    data_[len + n] = 0;
  }
  void push_back(unsigned char ch) {
    std::size_t len = length();
    if (len < Capacity && ch != 0) {
      data_[len] = static_cast<char>(ch);
      data_[len + 1] = 0;
    }
  }
  // Cut the text to at most n characters.
  void truncate(std::size_t n) {
    if (n < length()) data_[n] = 0;
  }
  // Put a character at i (0 <= i < Capacity) and end the text after it when
  // i was at or past its end: how the pending word grows one key at a time.
  void put(std::size_t i, unsigned char ch) {
    if (i >= Capacity) return;
    std::size_t len = length();
    if (i > len) std::memset(data_ + len, ' ', i - len);
    data_[i] = static_cast<char>(ch);
    if (i >= len) data_[i + 1] = 0;
  }
  void insert(std::size_t i, unsigned char ch) {
    std::size_t len = length();
    if (i > len || i >= Capacity || ch == 0) return;
    std::size_t keep = std::min(len, Capacity - 1);  // the last character falls off a full buffer
    std::memmove(data_ + i + 1, data_ + i, keep - i);
    data_[i] = static_cast<char>(ch);
    data_[keep + 1] = 0;
  }
  void erase(std::size_t i, std::size_t count = 1) {
    std::size_t len = length();
    if (i >= len) return;
    count = std::min(count, len - i);
    std::memmove(data_ + i, data_ + i + count, len - i - count + 1);
  }

 private:
  char data_[Size];
};

// EditLine and WorkLine: 141 bytes.
using LineBuffer = FixedText<141>;
// DocumentName and DirectoryPattern: 68 bytes.
using NameBuffer = FixedText<68>;

}  // namespace quillora
