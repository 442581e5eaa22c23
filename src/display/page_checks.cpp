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
  // The separator takes the cursor's row and the line moves one down, perhaps just below the
  // window; keep_cursor_in_window then scrolls. From below the window, the two scrolls here leave
  // the separator on the row above the last.
  if (ed.cursor.row <= LastTextRow) {
    draw_page_separator(ed);
    ed.cursor.row += 1;
  } else {
    scroll_text_up(ed);
    ed.cursor.row -= 1;
    draw_page_separator(ed);
    scroll_text_up(ed);
  }
}

// Crossing a page end upwards: a separator row below the cursor's line.
void separator_below(Editor& ed) {
  if (ed.cursor.row >= 0) {
    draw_page_separator(ed);
    ed.cursor.row -= 1;
  } else {
    // Only one scroll here: the row ends at -1 again, and keep_cursor_in_window does the second,
    // which puts the line on row 0 and the separator on row 1.
    scroll_text_down(ed);
    ed.cursor.row += 1;
    draw_page_separator(ed);
    ed.cursor.row -= 1;
  }
}

}  // namespace

void page_check(Editor& ed) {
  if (ed.cursor.line > ed.LinesPerPage || is_page_break(ed, ed.cursor.node)) {
    ed.cursor.page += 1;
    ed.cursor.line = 1;
    separator_above(ed);
  } else if (ed.cursor.line < 1) {
    // Not simply LinesPerPage: a page break can end a page early.
    ed.cursor.line = line_in_page(ed);
    ed.cursor.page -= 1;
    separator_below(ed);
  }
}

void page_check_before_line(Editor& ed) {
  page_check(ed);
  NodeRef after = next_node(ed, ed.cursor.node);
  // page_check counts a page whenever the cursor is on a page break, so staying there would count
  // the same break again at the next check.
  if (is_page_break(ed, ed.cursor.node) && after != NoNode) ed.cursor.node = after;
}

void page_check_down(Editor& ed) {
  if (!is_page_break(ed, ed.cursor.node) && ed.cursor.line <= ed.LinesPerPage) {
    fit_cursor_to_line(ed);
    return;
  }
  // The counters change and the cursor leaves the break before fit_cursor_to_line, because that
  // ends in show_status with its own page_check, which would otherwise count this page end twice.
  ed.cursor.line = 1;
  ed.cursor.page += 1;
  NodeRef after = next_node(ed, ed.cursor.node);
  if (is_page_break(ed, ed.cursor.node) && after != NoNode) {
    ed.cursor.node = after;
    fit_cursor_to_line(ed);
  }
  // After fit_cursor_to_line the row is already inside the window, so this branch serves the other
  // page ends, such as a page that is full.
  if (ed.cursor.row > LastTextRow) {
    scroll_text_up(ed);
    ed.cursor.row -= 1;
    draw_page_separator(ed);
    scroll_text_up(ed);
    render_line(ed);
  } else {
    draw_page_separator(ed);
    ed.cursor.row += 1;
  }
}

void page_check_up(Editor& ed) {
  if (!is_page_break(ed, ed.cursor.node) && ed.cursor.line >= 1) {
    fit_cursor_to_line(ed);
    return;
  }
  ed.cursor.line = line_in_page(ed);
  ed.cursor.page -= 1;
  separator_below(ed);
  NodeRef before = prev_node(ed, ed.cursor.node);
  // Going up, the cursor doesn't stop on the break but goes to the line before it, unless only the
  // chain's head stands there.
  if (is_page_break(ed, ed.cursor.node) && before != NoNode && !is_head(ed, before)) {
    if (go_to_previous_line(ed)) fit_cursor_to_line(ed);
  }
}

void keep_cursor_in_window(Editor& ed) {
  Window& w = ed.layout.text_window;
  // Either way the text scrolls a single row, however far out the cursor is, so this has to run
  // after each row moved. The row is corrected first because the line is then drawn at the cursor.
  if (ed.cursor.row < 0) {
    ed.cursor.row = 0;
    scroll_text_down(ed);
    place_cursor(ed.screen, w, 0, 0);
    clear_to_end_of_row(ed.screen, w);
    render_line(ed);
  } else if (ed.cursor.row > LastTextRow) {
    ed.cursor.row = LastTextRow;
    scroll_text_up(ed);
    place_cursor(ed.screen, w, LastTextRow, 0);
    clear_to_end_of_row(ed.screen, w);
    if (!is_page_break(ed, ed.cursor.node)) render_line(ed);
  }
}

}  // namespace quillora
