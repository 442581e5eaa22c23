/*
 * Turns a PC attribute byte into terminal colours and video attributes, and a CP437 byte into the
 * character to draw. The palette picks the path through cell_look: Mono goes to mono_look and
 * leaves both colours at -1, the other two map them through terminal_colour. No state is kept
 * between calls.
 */
#include "platform/cell_look.hpp"

#include "platform/cp437.hpp"

namespace quillora {
namespace {

constexpr std::uint8_t Blink = 0x80;
constexpr std::uint8_t Bright = 0x08;

// The monochrome adapter: 0x70 is reverse video, foreground 1 underlined,
// black on black not shown, bright in bold.
CellLook mono_look(std::uint8_t attr) {
  CellLook look;
  int fg = attr & 0x07;
  int bg = (attr >> 4) & 0x07;
  look.blink = (attr & Blink) != 0;
  look.bold = (attr & Bright) != 0;
  look.reverse = bg == 7 && fg == 0;
  look.hidden = bg == 0 && fg == 0;
  look.underline = bg == 0 && fg == 1;
  return look;
}

// Line drawing and shades, 0xB0..0xDF, as ASCII.
constexpr char BoxAscii[] =
    "###|++++++|+++++"   // B0..BF
    "++++-++++++++=++"   // C0..CF
    "+++++++++++#####";  // D0..DF

}  // namespace

short terminal_colour(int pc_colour) {
  // Swaps the red and blue bits: PC 4 gives 1, and PC 12 gives 1 + 8 = 9.
  static constexpr short Order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>(Order[pc_colour & 7] + (pc_colour & 8));
}

CellLook cell_look(std::uint8_t attr, Palette palette) {
  if (palette == Palette::Mono) return mono_look(attr);
  CellLook look;
  int fg = attr & 0x0f;
  look.bg = terminal_colour((attr >> 4) & 0x07);
  look.blink = (attr & Blink) != 0;
  if (palette == Palette::Sixteen) {
    look.fg = terminal_colour(fg);
  } else {
    look.fg = terminal_colour(fg & 7);
    look.bold = (fg & Bright) != 0;
  }
  return look;
}

wchar_t cell_glyph(std::uint8_t ch, bool utf8) {
  if (utf8) return static_cast<wchar_t>(cp437_to_unicode(ch));
  if (ch >= 0x20 && ch < 0x7f) return ch;
  // The table starts at 0xB0, so 0xC4 reads index 20, a '-'.
  if (ch >= 0xb0 && ch <= 0xdf) return BoxAscii[ch - 0xb0];
  if (ch == 0 || ch == 0xff) return ' ';
  if (ch == 0xf9 || ch == 0xfa) return '.';
  if (ch == 0xfe) return '#';
  return '?';
}

}  // namespace quillora
