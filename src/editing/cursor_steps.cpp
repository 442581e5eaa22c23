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
  ed.CursorCol -= 1;
}

void step_right_on_screen(Editor& ed) {
  window_cursor_right(ed.screen, ed.layout.text_window);
  ed.CursorCol += 1;
}

// Left at the left margin: onto the break at the end of the line above.
void left_to_previous_line(Editor& ed) {
  if (at_document_top(ed)) return;
  bool moved = go_to_previous_line_end(ed);
  if (page_break_after_text(ed, ed.CurrentNode)) ed.CurrentNode = prev_node(ed, ed.CurrentNode);
  if (!moved) return;
  ed.LineNumber -= 1;
  ed.CursorRow -= 1;
  ed.CursorCol = line_end_column(ed);
  page_check_up(ed);
  show_status(ed, true);
}

// Left from the first character of an element: onto the last character of
// the one before, or to where a tab before it starts.
void left_to_previous_element(Editor& ed) {
  NodeRef before = prev_node(ed, ed.CurrentNode);
  // Nothing stands before the document's first element.
  if (before == NoNode || is_head(ed, before)) return;
  ed.CurrentNode = before;
  ed.WordOffset = text_length(ed, before) - 1;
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
      direction != 0 ? ed.CursorCol + tab_width(ed, ed.CursorCol, 1) : element_start_column(ed);
  ed.CursorCol = std::min(col, LastScreenColumn);
}

void cursor_left(Editor& ed) {
  if (ed.CursorCol == ed.LeftMargin) {
    left_to_previous_line(ed);
  } else if (ed.WordOffset > 0) {
    ed.WordOffset -= 1;
    step_left_on_screen(ed);
    show_status(ed, false);
  } else if (ed.WordOffset == 0) {
    left_to_previous_element(ed);
  } else {
    NodeRef before = prev_node(ed, ed.CurrentNode);
    if (node_text(ed, ed.CurrentNode).empty() && before != NoNode) ed.CurrentNode = before;
  }
}

void cursor_right(Editor& ed, bool redraw) {
  NodeRef n = ed.CurrentNode;
  if (is_end_mark(ed, n)) return;
  if (is_line_break(ed, n)) {
    if (next_node(ed, n) != NoNode) {
      if (redraw) render_line(ed);
      // A short line loses its soft break to the re-flow: the cursor is
      // already on what took the break's place, on the same row.
      if (!is_line_break(ed, ed.CurrentNode)) {
        show_status(ed, false);
        return;
      }
      ed.CurrentNode = next_node(ed, ed.CurrentNode);
      ed.WordOffset = 0;
      new_screen_line(ed);
      page_check_down(ed);
      show_status(ed, true);
      return;
    }
  } else if (ed.WordOffset < text_length(ed, n) - 1) {
    ed.WordOffset += 1;
    step_right_on_screen(ed);
    show_status(ed, false);
  } else if (next_node(ed, n) != NoNode) {
    ed.CurrentNode = next_node(ed, n);
    ed.WordOffset = 0;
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
  NodeRef from = ed.CurrentNode;
  int offset = ed.WordOffset;
  bool moved = go_to_previous_line(ed);
  if (is_page_break(ed, ed.CurrentNode)) moved = go_to_previous_line(ed);
  if (!moved) {
    // Only a page break that begins the document lies above: stay.
    ed.CurrentNode = from;
    ed.WordOffset = offset;
    return;
  }
  fit_cursor_to_line(ed);
  ed.LineNumber -= 1;
  ed.CursorRow -= 1;
  page_check_up(ed);
  show_status(ed, true);
}

void cursor_down(Editor& ed, bool redraw) {
  if (redraw) render_line(ed);
  bool moved = go_to_next_line(ed);
  if (is_page_break(ed, ed.CurrentNode)) {
    // A lone page-break line is the separator row; the cursor goes past it.
    ed.CursorRow += 1;
    page_check_down(ed);
    ed.CursorRow -= 1;
    ed.LineNumber = 0;
  }
  if (!moved) return;
  ed.LineNumber += 1;
  ed.CursorRow += 1;
  render_line(ed);
  page_check_down(ed);
  show_status(ed, true);
}

void line_start(Editor& ed) {
  go_to_line_start(ed);
  ed.CursorCol = ed.LeftMargin;
  place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
  show_status(ed, true);
}

void line_end(Editor& ed) {
  if (is_end_mark(ed, ed.CurrentNode)) return;
  render_line(ed);
  ed.CursorCol = line_end_column(ed);
  go_to_line_end(ed);
  place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
  show_status(ed, true);
}

}  // namespace quillora
