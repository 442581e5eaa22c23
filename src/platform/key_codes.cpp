/*
 * Maps letters and keys to PC codes by table or range, and gives nothing for input that has no
 * code.
 */
#include "platform/key_codes.hpp"

#include "platform/cp437.hpp"

namespace quillora {

std::optional<Scan> alt_letter_scan(char letter) {
  // PC scan codes of the letter keys, a..z.
  static constexpr int codes[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  if (letter < 'a' || letter > 'z') return std::nullopt;
  // The lower-case letter's distance from 'a' is the index: 'D' becomes 'd', index 3, scan code
  // 32.
  return Scan{codes[letter - 'a']};
}

std::optional<std::uint8_t> cp437_code(Key k) {
  if (k.is_extended()) return std::nullopt;
  if (k.char_code() < 0x80) return static_cast<std::uint8_t>(k.char_code());
  return unicode_to_cp437(static_cast<char32_t>(k.char_code()));
}

}  // namespace quillora
