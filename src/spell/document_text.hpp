// A document's text as characters. Words hold code page 437 bytes, one
// byte a character; what depends on that is here and nowhere else in
// spelling.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.hpp"

namespace quillora {

struct DocumentChar {
  char32_t ch = 0;
  std::size_t length = 1;  // bytes
};

// The character that begins at byte `at` of `text`. Asked of every
// character that spelling reads: in line.
inline DocumentChar document_char(std::string_view text, std::size_t at) {
  auto byte = static_cast<std::uint8_t>(text[at]);
  return DocumentChar{byte >= 0x20 && byte < 0x7F ? char32_t{byte} : cp437_to_unicode(byte), 1};
}
// How many characters `text` holds.
std::size_t document_char_count(std::string_view text);
// The text as UTF-8.
std::string document_text_to_utf8(std::string_view text);
// UTF-8 as a document's text; nothing when a character has no place in it
// (or the UTF-8 is broken).
std::optional<std::string> utf8_to_document_text(std::string_view utf8);

}  // namespace quillora
