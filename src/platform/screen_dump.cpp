/*
 * Turns the cell grid, the cursor and a list of sounds into plain text. screen_dump builds the
 * report in a fixed order, taking its rows from screen_row_text and, when attributes are asked
 * for, a second block of rows from row_attrs.
 */
#include "platform/screen_dump.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

namespace quillora {
namespace {

std::string row_attrs(const Screen& screen, int row) {
  std::string out;
  // Two digits and the terminating zero: attribute 7 becomes "07", so the columns stay aligned.
  char hex[3];
  for (int c = 0; c < Screen::Cols; ++c) {
    std::snprintf(hex, sizeof hex, "%02x", screen.at(row, c).attr);
    out += hex;
  }
  return out;
}

}  // namespace

std::string screen_row_text(const Screen& screen, int row) {
  std::string out;
  std::size_t keep = 0;  // length up to the last non-blank cell
  for (int c = 0; c < Screen::Cols; ++c) {
    std::uint8_t ch = screen.at(row, c).ch;
    append_utf8(out, cp437_to_unicode(ch));
    // Measured in UTF-8 bytes after the append, so the cut below never splits a character; a blank
    // row ends up empty.
    if (ch != ' ' && ch != 0) keep = out.size();
  }
  out.resize(keep);
  return out;
}

std::string screen_dump(const Screen& screen, const std::vector<Sound>& sounds, bool attrs) {
  std::string out;
  for (int r = 0; r < Screen::Rows; ++r) out += screen_row_text(screen, r) + "\n";
  const HardwareCursor& cur = screen.cursor;
  out += "cursor " + std::to_string(cur.row) + " " + std::to_string(cur.col) +
         (cur.visible ? " on\n" : " off\n");
  out += "sounds:";
  for (const Sound& s : sounds) {
    out += s.hz == 0 ? std::string(" bell")
                     : " tone:" + std::to_string(s.hz) + ":" + std::to_string(s.ticks);
  }
  out += "\n";
  if (attrs) {
    for (int r = 0; r < Screen::Rows; ++r) out += row_attrs(screen, r) + "\n";
  }
  return out;
}

}  // namespace quillora
