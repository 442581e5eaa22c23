// Code page 437: the character set of documents and of the screen cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

// The Unicode character shown for a CP437 byte (0x00 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t byte);
// The same as UTF-8.
std::string cp437_to_utf8(std::uint8_t byte);
// The CP437 byte of a typed character, or nothing when it has none.
// Control characters are not typed characters and have none.
std::optional<std::uint8_t> unicode_to_cp437(char32_t ch);
// CP437 text as UTF-8.
std::string cp437_text_to_utf8(std::string_view text);
// Append a Unicode character as UTF-8.
void append_utf8(std::string& out, char32_t ch);

}  // namespace quillora
