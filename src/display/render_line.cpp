// Drawing the screen line that holds the cursor, re-flowed first.
#include "display/render_line.hpp"

#include "display/hyphen_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "layout/line_reflow.hpp"

namespace quillora {
namespace {

void draw_row(Editor& ed, const LineReflow& flow) {
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, 0, flow.row());
}

// After a hyphen question the status line shows the cursor's place again;
// a split word stays on its row as the question drew it.
void draw_reflowed(Editor& ed, const LineReflow& flow, ReflowEnd end) {
  switch (end) {
    case ReflowEnd::CursorOnSplit: return;
    case ReflowEnd::WordSplit: show_status(ed, false); break;
    case ReflowEnd::WordKeptWhole:
      draw_row(ed, flow);
      show_status(ed, false);
      break;
    case ReflowEnd::WordMovedDown:
      show_status(ed, false);
      draw_row(ed, flow);
      break;
    default: draw_row(ed, flow); break;
  }
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

void ask_in_window(Editor& ed, LineReflow& flow) {
  flow.split_word(ask_hyphen_position(ed, flow.hyphen_request(), flow.row()));
  redraw_menu(ed);
}

}  // namespace

void render_line(Editor& ed) {
  page_check_before_line(ed);
  LineReflow flow(ed, ReflowMode::Shown);
  ReflowEnd end;
  while ((end = flow.run()) == ReflowEnd::NeedsHyphen) ask_in_window(ed, flow);
  draw_reflowed(ed, flow, end);
}

}  // namespace quillora
