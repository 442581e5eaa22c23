// A document's text as characters. Words hold code page 437 bytes, one
// byte a character; what depends on that is here and nowhere else in
// spelling.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

struct DocumentChar {
  char32_t ch = 0;
  std::size_t length = 1;  // bytes
};

// The character that begins at byte `at` of `text`.
DocumentChar document_char(std::string_view text, std::size_t at);
// How many characters `text` holds.
std::size_t document_char_count(std::string_view text);
// The text as UTF-8.
std::string document_text_to_utf8(std::string_view text);
// UTF-8 as a document's text; nothing when a character has no place in it
// (or the UTF-8 is broken).
std::optional<std::string> utf8_to_document_text(std::string_view utf8);

}  // namespace quillora
