/*
 * Checks how a PC text attribute byte and a character byte become what a terminal cell shows.
 * Small builder functions stack flags on a CellLook, so the expected side of the table reads as a
 * description, and one loop compares it with what cell_look gives for sixteen colours, eight
 * colours and monochrome. The glyph checks call cell_glyph directly, with Unicode and with ASCII
 * output.
 */
#include "platform/cell_look.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace quillora {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay
// outside the unnamed namespace below.
void PrintTo(const CellLook& l, std::ostream* os) {
  *os << "fg " << l.fg << " bg " << l.bg << (l.bold ? " bold" : "")
      << (l.underline ? " underline" : "") << (l.reverse ? " reverse" : "")
      << (l.blink ? " blink" : "") << (l.hidden ? " hidden" : "");
}

namespace {

// Terminal colour numbers.
constexpr short Black = 0, Red = 1, Cyan = 6, Grey = 7, BrightRed = 9, Blue = 4, Yellow = 3;

CellLook colours(short fg, short bg) {
  CellLook l;
  l.fg = fg;
  l.bg = bg;
  return l;
}
// The argument is a copy, so the flag builders nest freely: blink(reverse(mono())) sets both flags
// on one value.
CellLook bold(CellLook l) {
  return l.bold = true, l;
}
CellLook blink(CellLook l) {
  return l.blink = true, l;
}
CellLook mono() {
  return CellLook{};
}
CellLook reverse(CellLook l) {
  return l.reverse = true, l;
}
CellLook underline(CellLook l) {
  return l.underline = true, l;
}
CellLook hidden(CellLook l) {
  return l.hidden = true, l;
}

struct Case {
  std::uint8_t attr;
  Palette palette;
  CellLook want;
};

TEST(CellLook, AttributesOnEachKindOfTerminal) {
  // 0x8e, for example, is the blink bit 0x80, background 0 and foreground 14. Swapping the red and
  // blue bits of 14 (1110) gives 1011, which is 11.
  const Case cases[] = {
      // PC order (blue first) becomes terminal order (red first).
      {0x03, Palette::Sixteen, colours(Cyan, Black)},
      {0x04, Palette::Sixteen, colours(Red, Black)},
      {0x06, Palette::Sixteen, colours(Yellow, Black)},
      {0x0c, Palette::Sixteen, colours(BrightRed, Black)},
      {0x17, Palette::Sixteen, colours(Grey, Blue)},
      {0x70, Palette::Sixteen, colours(Black, Grey)},
      {0x8e, Palette::Sixteen, blink(colours(11, Black))},
      // Eight colours: bright foregrounds in bold.
      {0x0c, Palette::Eight, bold(colours(Red, Black))},
      {0x08, Palette::Eight, bold(colours(Black, Black))},
      {0x04, Palette::Eight, colours(Red, Black)},
      // Monochrome.
      {0x07, Palette::Mono, mono()},
      {0x02, Palette::Mono, mono()},
      {0x0a, Palette::Mono, bold(mono())},
      {0x70, Palette::Mono, reverse(mono())},
      {0xf0, Palette::Mono, blink(reverse(mono()))},
      {0x01, Palette::Mono, underline(mono())},
      {0x09, Palette::Mono, bold(underline(mono()))},
      {0x00, Palette::Mono, hidden(mono())},
  };
  for (const Case& c : cases) {
    // A std::uint8_t would be streamed as a character; int{} makes the message show a number.
    EXPECT_EQ(cell_look(c.attr, c.palette), c.want) << "attribute " << int{c.attr};
  }
}

TEST(CellGlyph, UnicodeOrAsciiStandIns) {
  EXPECT_EQ(cell_glyph(0xcd, true), L'\u2550');
  EXPECT_EQ(cell_glyph(0x00, true), L' ');
  EXPECT_EQ(cell_glyph('A', false), L'A');
  EXPECT_EQ(cell_glyph(0xcd, false), L'=');
  EXPECT_EQ(cell_glyph(0xc4, false), L'-');
  EXPECT_EQ(cell_glyph(0xba, false), L'|');
  EXPECT_EQ(cell_glyph(0xc9, false), L'+');
  EXPECT_EQ(cell_glyph(0xdb, false), L'#');
  EXPECT_EQ(cell_glyph(0x82, false), L'?');
}

}  // namespace
}  // namespace quillora
