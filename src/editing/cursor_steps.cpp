// One step at a time: a character left or right, a line up or down, and
// the start and end of the line.
#include "editing/cursor_steps.hpp"

#include <algorithm>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/render_line.hpp"
#include "editing/cursor_position.hpp"
#include "platform/key_codes.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The last column the screen shows. A tab near the right edge of an
// over-long line takes the cursor no further.
constexpr int LastScreenColumn = 79;

void step_left_on_screen(Editor& ed) {
  window_cursor_left(ed.screen, ed.layout.text_window);
  ed.cursor.col -= 1;
}

void step_right_on_screen(Editor& ed) {
  window_cursor_right(ed.screen, ed.layout.text_window);
  ed.cursor.col += 1;
}

// Left at the left margin: onto the break at the end of the line above.
void left_to_previous_line(Editor& ed) {
  if (at_document_top(ed)) return;
  bool moved = go_to_previous_line_end(ed);
  if (page_break_after_text(ed, ed.cursor.node)) ed.cursor.node = prev_node(ed, ed.cursor.node);
  if (!moved) return;
  ed.cursor.line -= 1;
  ed.cursor.row -= 1;
  ed.cursor.col = line_end_column(ed);
  page_check_up(ed);
  show_status(ed, true);
}

// Left from the first character of an element: onto the last character of
// the one before, or to where a tab before it starts.
void left_to_previous_element(Editor& ed) {
  NodeRef before = prev_node(ed, ed.cursor.node);
  // Nothing stands before the document's first element.
  if (before == NoNode || is_head(ed, before)) return;
  ed.cursor.node = before;
  ed.cursor.offset = text_length(ed, before) - 1;
  if (is_tab(ed, before)) {
    tab_move(ed, 0);
  } else {
    step_left_on_screen(ed);
  }
  show_status(ed, false);
}

}  // namespace

void tab_move(Editor& ed, int direction) {
  int col =
      direction != 0 ? ed.cursor.col + tab_width(ed, ed.cursor.col, 1) : element_start_column(ed);
  ed.cursor.col = std::min(col, LastScreenColumn);
}

void cursor_left(Editor& ed) {
  if (ed.cursor.col == ed.LeftMargin) {
    left_to_previous_line(ed);
  } else if (ed.cursor.offset > 0) {
    ed.cursor.offset -= 1;
    step_left_on_screen(ed);
    show_status(ed, false);
  } else if (ed.cursor.offset == 0) {
    left_to_previous_element(ed);
  } else {
    NodeRef before = prev_node(ed, ed.cursor.node);
    if (node_text(ed, ed.cursor.node).empty() && before != NoNode) ed.cursor.node = before;
  }
}

void cursor_right(Editor& ed, bool redraw) {
  NodeRef n = ed.cursor.node;
  if (is_end_mark(ed, n)) return;
  if (is_line_break(ed, n)) {
    if (next_node(ed, n) != NoNode) {
      if (redraw) render_line(ed);
      // A short line loses its soft break to the re-flow: the cursor is
      // already on what took the break's place, on the same row.
      if (!is_line_break(ed, ed.cursor.node)) {
        show_status(ed, false);
        return;
      }
      ed.cursor.to_element(next_node(ed, ed.cursor.node));
      ed.cursor.to_next_row();
      page_check_down(ed);
      show_status(ed, true);
      return;
    }
  } else if (ed.cursor.offset < text_length(ed, n) - 1) {
    ed.cursor.offset += 1;
    step_right_on_screen(ed);
    show_status(ed, false);
  } else if (next_node(ed, n) != NoNode) {
    ed.cursor.to_element(next_node(ed, n));
    if (is_tab(ed, n)) {
      tab_move(ed, 1);
    } else {
      step_right_on_screen(ed);
    }
    show_status(ed, false);
  }
  // A run of Right presses re-flows the line once, at its first press. A
  // typed "M" before it counts as a Right press: the PC gives both 77.
  if (redraw && pc_code(ed.PreviousKey) != pc_code(scan::Right)) render_line(ed);
}

void cursor_up(Editor& ed) {
  if (at_document_top(ed)) return;
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  bool moved = go_to_previous_line(ed);
  if (is_page_break(ed, ed.cursor.node)) moved = go_to_previous_line(ed);
  if (!moved) {
    // Only a page break that begins the document lies above: stay.
    ed.cursor.node = from;
    ed.cursor.offset = offset;
    return;
  }
  fit_cursor_to_line(ed);
  ed.cursor.line -= 1;
  ed.cursor.row -= 1;
  page_check_up(ed);
  show_status(ed, true);
}

void cursor_down(Editor& ed, bool redraw) {
  if (redraw) render_line(ed);
  bool moved = go_to_next_line(ed);
  if (is_page_break(ed, ed.cursor.node)) {
    // A lone page-break line is the separator row; the cursor goes past it.
    ed.cursor.row += 1;
    page_check_down(ed);
    ed.cursor.row -= 1;
    ed.cursor.line = 0;
  }
  if (!moved) return;
  ed.cursor.line += 1;
  ed.cursor.row += 1;
  render_line(ed);
  page_check_down(ed);
  show_status(ed, true);
}

void line_start(Editor& ed) {
  go_to_line_start(ed);
  ed.cursor.col = ed.LeftMargin;
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
  show_status(ed, true);
}

void line_end(Editor& ed) {
  if (is_end_mark(ed, ed.cursor.node)) return;
  render_line(ed);
  ed.cursor.col = line_end_column(ed);
  go_to_line_end(ed);
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
  show_status(ed, true);
}

}  // namespace quillora
