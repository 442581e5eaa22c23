/*
 * Counts a document's characters and converts its text to and from UTF-8, refusing a whole text
 * when one character does not fit.
 */
#include "spell/document_text.hpp"

#include "platform/utf8.hpp"

namespace quillora {

std::size_t document_char_count(std::string_view text) {
  return text.size();
}

std::string document_text_to_utf8(std::string_view text) {
  return cp437_text_to_utf8(text);
}

std::optional<std::string> utf8_to_document_text(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    Utf8Char decoded = decode_utf8(utf8.substr(i));
    if (decoded.result != Utf8Char::Result::Char) return std::nullopt;
    auto byte = unicode_to_cp437(decoded.ch);
    if (!byte) return std::nullopt;
    // One character may take several bytes in and gives one out: é is two bytes in UTF-8 and 0x82
    // here.
    out.push_back(static_cast<char>(*byte));
    i += decoded.length;
  }
  return out;
}

}  // namespace quillora
