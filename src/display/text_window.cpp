/*
 * Fills the text window from the cursor downward and draws its notices and separator rows.
 * draw_lines_down renders a line, steps to the next and counts rows, while start_of_drawn_line
 * finds where the first line begins once rendering has re-flowed it. All of them work on the
 * shared cursor, so a helper that only looks around must put node and offset back.
 */
#include "display/text_window.hpp"

#include "display/line_navigation.hpp"
#include "display/render_line.hpp"
#include "store/chain.hpp"

namespace quillora {

void blank_text_rows(Editor& ed) {
  clear_window(ed.screen, ed.layout.text_window);
}

void draw_page_separator(Editor& ed) {
  go_to(ed.layout.text_window, ed.cursor.row, 1);
  write_repeat(ed.screen, ed.layout.text_window, '-', 77);
}

void open_row_below(Editor& ed) {
  // On row 19 there is nothing below to move, so no scroll is made.
  if (ed.cursor.row < LastTextRow) {
    scroll_down(ed.screen, ed.layout.text_window, ed.cursor.row + 1, LastTextRow,
                on_black(ed.layout.text_colour));
  }
}

void show_please_wait(Editor& ed) {
  if (ed.cursor.page <= 2) return;
  blank_text_rows(ed);
  set_colour(ed.layout.text_window, ed.layout.highlight_colour);
  write_at(ed.screen, ed.layout.text_window, 8, 33, "Please wait");
  // Text written to this window later would otherwise keep the highlight colour.
  set_colour(ed.layout.text_window, ed.layout.text_colour);
}

NodeRef start_of_drawn_line(Editor& ed, NodeRef remembered) {
  if (is_page_break(ed, remembered)) return remembered;
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  go_to_line_start(ed);
  NodeRef start = ed.cursor.node;
  ed.cursor.node = from;
  ed.cursor.offset = offset;
  return start;
}

NodeRef draw_lines_down(Editor& ed) {
  NodeRef first = ed.cursor.node;
  render_line(ed);
  first = start_of_drawn_line(ed, first);
  // The row is tested first because go_to_next_line moves the cursor, which must stay on the last
  // line drawn.
  while (ed.cursor.row < LastTextRow && go_to_next_line(ed)) {
    ed.cursor.row += 1;
    ed.cursor.line += 1;
    render_line(ed);
  }
  return first;
}

}  // namespace quillora
