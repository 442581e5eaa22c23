/*
 * Works out the cursor column for a tab: forward by the tab's width, or back to where the current
 * element starts. Only CursorCol changes; node and offset are the caller's to set.
 */
#include "document/cursor.hpp"

#include "document/display.hpp"

namespace quillora {

// Placeholders until cursor movement lands.
void tab_move(Editor& ed, int direction) {
  // The sign doesn't matter: -1 moves forward just as 1 does.
  if (direction != 0) {
    ed.CursorCol += tab_width(ed, ed.CursorCol, 1);
  } else {
    ed.CursorCol = element_start_column(ed);
  }
}
void cursor_left(Editor&) {}
void cursor_right(Editor&, int) {}
void cursor_up(Editor&) {}
void cursor_down(Editor&, int) {}
void word_right(Editor&) {}
void word_left(Editor&) {}
void home_prefix(Editor&) {}
void line_start(Editor&) {}
void line_end(Editor&) {}
void screen_top(Editor&) {}
void previous_screen(Editor&) {}
void document_top(Editor&) {}
void screen_bottom(Editor&, int) {}
void next_screen(Editor&) {}
void document_end(Editor&) {}
void page_up(Editor&) {}
void page_down(Editor&) {}
void show_please_wait(Editor&) {}

}  // namespace quillora
