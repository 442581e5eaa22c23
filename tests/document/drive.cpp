/*
 * Plays scripted keys against the editor and reads back where they led. show draws a picture's
 * document, press then feeds the cursor and page commands, and where and status report the
 * outcome. press takes the keys from the platform itself and acts on extended ones alone, so plain
 * characters change no text.
 */
#include "document/drive.hpp"

#include "document/chain.hpp"
#include "document/cursor.hpp"
#include "document/display.hpp"
#include "document/line_commands.hpp"
#include "platform/key_codes.hpp"

namespace quillora::test {
namespace {

void handle(Editor& ed, int scan_code) {
  switch (scan_code) {
    case scan::Left: cursor_left(ed); break;
    case scan::Right:
      // Right does nothing on the end mark or on an element with empty text; Ctrl-Right below
      // keeps the same rule.
      if (!is_end_mark(ed, ed.CurrentNode) && !node_text(ed, ed.CurrentNode).empty()) {
        cursor_right(ed, 1);
      }
      break;
    case scan::Up: cursor_up(ed); break;
    case scan::Down: cursor_down(ed, 1); break;
    case scan::CtrlLeft: word_left(ed); break;
    case scan::CtrlRight:
      if (!is_end_mark(ed, ed.CurrentNode) && !node_text(ed, ed.CurrentNode).empty()) word_right(ed);
      break;
    case scan::CtrlEnd: delete_to_line_end(ed); break;
    case scan::Home: home_prefix(ed); break;
    case scan::End: line_end(ed); break;
    case scan::AltN: new_page(ed); break;
    case scan::PgUp: page_up(ed); break;
    case scan::PgDn: page_down(ed); break;
    default: break;
  }
}

}  // namespace

void show(Harness& h, std::string_view picture) {
  h.start_editing();
  h.load_chain(picture);
  redisplay(h.ed);
}

std::string numbered_lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) out += "l" + std::to_string(i) + " [ret] ";
  return out;
}

void press(Harness& h, std::string_view keys) {
  h.keys(keys);
  Editor& ed = h.ed;
  try {
    // The loop has no exit of its own: the RunEnded exception ends it.
    for (;;) {
      KeyCode k = ed.platform.wait_key();
      ed.PreviousKey = ed.LastKey;
      // Extended keys arrive negated, so -75 is stored as 75.
      ed.LastKey = is_extended(k) ? -k : k;
      if (is_extended(k)) handle(ed, -k);
    }
  } catch (const RunEnded&) {
  }
}

// The position text starts at column 51; a shorter row makes substr throw.
std::string status(const Harness& h) { return h.menu_row(2).substr(51); }

std::string where(const Harness& h) {
  return h.current() + " " + std::to_string(h.ed.WordOffset) + " " + status(h);
}

}  // namespace quillora::test
