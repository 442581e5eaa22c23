/*
 * Decodes one character in two stages: the first byte fixes the length and each continuation byte
 * adds six bits, then the finished value is checked for range.
 */
#include "platform/utf8.hpp"

namespace quillora {
namespace {

// How many bytes a UTF-8 character with this first byte has, 0 if none.
std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

Utf8Char invalid(std::size_t length) { return {Utf8Char::Result::Invalid, 0, length}; }

}  // namespace

Utf8Char decode_utf8(std::string_view bytes) {
  auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = utf8_length(lead);
  if (length == 0) return invalid(1);
  if (length == 1) return {Utf8Char::Result::Char, lead, 1};
  // Keeps the lead byte's payload bits: E2 88 99 has length 3 and mask 0x0F, and gives 2, then
  // 0x88, then 0x2219.
  char32_t ch = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {Utf8Char::Result::Cut, 0, i};
    auto next = static_cast<unsigned char>(bytes[i]);
    // The offending byte is left out of the length, since it may start the next character.
    if ((next & 0xc0) != 0x80) return invalid(i);
    ch = (ch << 6) | (next & 0x3f);
  }
  static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = ch >= 0xd800 && ch <= 0xdfff;
  if (ch < Smallest[length] || surrogate || ch > 0x10ffff) return invalid(length);
  return {Utf8Char::Result::Char, ch, length};
}

}  // namespace quillora
