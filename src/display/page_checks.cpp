// Page ends on the screen: the counters corrected after a move, separator
// rows drawn, and the window scrolled one row to follow the cursor.
#include "display/page_checks.hpp"

#include "display/line_navigation.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

void scroll_text_up(Editor& ed) {
  scroll_up(ed.screen, ed.layout.text_window, 0, LastTextRow, on_black(ed.layout.text_colour));
}

void scroll_text_down(Editor& ed) {
  scroll_down(ed.screen, ed.layout.text_window, 0, LastTextRow, on_black(ed.layout.text_colour));
}

// Crossing a page end downwards: a separator row above the cursor's line.
void separator_above(Editor& ed) {
  if (ed.CursorRow <= LastTextRow) {
    draw_page_separator(ed);
    ed.CursorRow += 1;
  } else {
    scroll_text_up(ed);
    ed.CursorRow -= 1;
    draw_page_separator(ed);
    scroll_text_up(ed);
  }
}

// Crossing a page end upwards: a separator row below the cursor's line.
void separator_below(Editor& ed) {
  if (ed.CursorRow >= 0) {
    draw_page_separator(ed);
    ed.CursorRow -= 1;
  } else {
    scroll_text_down(ed);
    ed.CursorRow += 1;
    draw_page_separator(ed);
    ed.CursorRow -= 1;
  }
}

}  // namespace

void page_check(Editor& ed) {
  if (ed.LineNumber > ed.LinesPerPage || is_page_break(ed, ed.CurrentNode)) {
    ed.PageNumber += 1;
    ed.LineNumber = 1;
    separator_above(ed);
  } else if (ed.LineNumber < 1) {
    ed.LineNumber = line_in_page(ed);
    ed.PageNumber -= 1;
    separator_below(ed);
  }
}

void page_check_before_line(Editor& ed) {
  page_check(ed);
  NodeRef after = next_node(ed, ed.CurrentNode);
  if (is_page_break(ed, ed.CurrentNode) && after != NoNode) ed.CurrentNode = after;
}

void page_check_down(Editor& ed) {
  if (!is_page_break(ed, ed.CurrentNode) && ed.LineNumber <= ed.LinesPerPage) {
    fit_cursor_to_line(ed);
    return;
  }
  ed.LineNumber = 1;
  ed.PageNumber += 1;
  NodeRef after = next_node(ed, ed.CurrentNode);
  if (is_page_break(ed, ed.CurrentNode) && after != NoNode) {
    ed.CurrentNode = after;
    fit_cursor_to_line(ed);
  }
  if (ed.CursorRow > LastTextRow) {
    scroll_text_up(ed);
    ed.CursorRow -= 1;
    draw_page_separator(ed);
    scroll_text_up(ed);
    render_line(ed);
  } else {
    draw_page_separator(ed);
    ed.CursorRow += 1;
  }
}

void page_check_up(Editor& ed) {
  if (!is_page_break(ed, ed.CurrentNode) && ed.LineNumber >= 1) {
    fit_cursor_to_line(ed);
    return;
  }
  ed.LineNumber = line_in_page(ed);
  ed.PageNumber -= 1;
  separator_below(ed);
  NodeRef before = prev_node(ed, ed.CurrentNode);
  if (is_page_break(ed, ed.CurrentNode) && before != NoNode && !is_head(ed, before)) {
    if (go_to_previous_line(ed)) fit_cursor_to_line(ed);
  }
}

void keep_cursor_in_window(Editor& ed) {
  Window& w = ed.layout.text_window;
  if (ed.CursorRow < 0) {
    ed.CursorRow = 0;
    scroll_text_down(ed);
    place_cursor(ed.screen, w, 0, 0);
    clear_to_end_of_row(ed.screen, w);
    render_line(ed);
  } else if (ed.CursorRow > LastTextRow) {
    ed.CursorRow = LastTextRow;
    scroll_text_up(ed);
    place_cursor(ed.screen, w, LastTextRow, 0);
    clear_to_end_of_row(ed.screen, w);
    if (!is_page_break(ed, ed.CurrentNode)) render_line(ed);
  }
}

}  // namespace quillora
