// Reading one UTF-8 character: the one decoder the key reader and the file
// name code share. Only well-formed characters are taken: no overlong
// forms, no surrogates, nothing past U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillora {

struct Utf8Char {
  enum class Result {
    Char,     // `ch`, made of the first `length` bytes
    Cut,      // the bytes are the start of a character that goes on past them
    Invalid,  // no character: the first `length` bytes are the bad part
  };
  Result result = Result::Invalid;
  char32_t ch = 0;
  std::size_t length = 0;
};

// The character at the start of `bytes` (which is not empty).
Utf8Char decode_utf8(std::string_view bytes);

}  // namespace quillora
