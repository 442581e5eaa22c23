// How one screen cell looks on a terminal: the PC attribute byte as
// terminal colours and video attributes, and the glyph of its byte.
#pragma once

#include <cstdint>

namespace quillora {

// What the terminal can show: no colours (or a monochrome display), eight
// colours (bright foregrounds in bold) or sixteen.
enum class Palette { Mono, Eight, Sixteen };

struct CellLook {
  short fg = -1, bg = -1;  // terminal colour numbers; -1: the terminal's own
  bool bold = false, underline = false, reverse = false, blink = false;
  bool hidden = false;  // shown as a blank
  bool operator==(const CellLook&) const = default;
};

// The terminal colour number of a PC colour (0..15): the PC counts blue
// first, terminals count red first.
short terminal_colour(int pc_colour);

CellLook cell_look(std::uint8_t attr, Palette palette);

// The character shown for a CP437 byte: its Unicode glyph, or without a
// UTF-8 locale an ASCII stand-in (line drawing as - = | +).
wchar_t cell_glyph(std::uint8_t ch, bool utf8);

}  // namespace quillora
