#include "display/text_window.hpp"

#include "display/line_navigation.hpp"
#include "display/render_line.hpp"
#include "store/chain.hpp"

namespace quillora {

void blank_text_rows(Editor& ed) {
  clear_window(ed.screen, ed.layout.text_window);
}

void draw_page_separator(Editor& ed) {
  go_to(ed.layout.text_window, ed.CursorRow, 1);
  write_repeat(ed.screen, ed.layout.text_window, '-', 77);
}

void open_row_below(Editor& ed) {
  if (ed.CursorRow < LastTextRow) {
    scroll_down(ed.screen, ed.layout.text_window, ed.CursorRow + 1, LastTextRow,
                on_black(ed.layout.text_colour));
  }
}

void show_please_wait(Editor& ed) {
  if (ed.PageNumber <= 2) return;
  blank_text_rows(ed);
  set_colour(ed.layout.text_window, ed.layout.highlight_colour);
  write_at(ed.screen, ed.layout.text_window, 8, 33, "Please wait");
  set_colour(ed.layout.text_window, ed.layout.text_colour);
}

NodeRef start_of_drawn_line(Editor& ed, NodeRef remembered) {
  if (is_page_break(ed, remembered)) return remembered;
  NodeRef from = ed.CurrentNode;
  int offset = ed.WordOffset;
  go_to_line_start(ed);
  NodeRef start = ed.CurrentNode;
  ed.CurrentNode = from;
  ed.WordOffset = offset;
  return start;
}

NodeRef draw_lines_down(Editor& ed) {
  NodeRef first = ed.CurrentNode;
  render_line(ed);
  first = start_of_drawn_line(ed, first);
  while (ed.CursorRow < LastTextRow && go_to_next_line(ed)) {
    ed.CursorRow += 1;
    ed.LineNumber += 1;
    render_line(ed);
  }
  return first;
}

}  // namespace quillora
