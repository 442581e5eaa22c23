// The Home prefix and its jumps: to the top and bottom of the window, the
// previous and next screenful, and the top and end of the document.
#include "editing/screen_jumps.hpp"

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/redisplay.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "editing/cursor_position.hpp"
#include "editing/cursor_steps.hpp"
#include "platform/key_codes.hpp"
#include "platform/tones.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

constexpr int TextRows = LastTextRow + 1;

// Draw the cursor's line on cursor.row, or for a lone page-break line the
// separator row, after which the next line is line 1.
void draw_line_or_separator(Editor& ed) {
  if (is_page_break(ed, ed.cursor.node)) {
    page_check(ed);
    ed.cursor.line -= 1;
  } else {
    render_line(ed);
    ed.cursor.row += 1;
  }
}

// previous_screen: up one screenful of rows from the top line.
void walk_up_a_screen(Editor& ed) {
  int rows = 0;
  while (rows < TextRows && !is_head(ed, ed.cursor.node)) {
    if (!go_to_previous_line(ed) || is_head(ed, ed.cursor.node)) break;
    rows += 1;
    ed.cursor.line -= 1;
    bool page_end = ed.cursor.line < 1;
    if (page_end) rows += 1;  // the separator row
    if (page_end || is_page_break(ed, ed.cursor.node)) {
      ed.cursor.line = line_in_page(ed) + (is_page_break(ed, ed.cursor.node) ? 1 : 0);
      ed.cursor.page -= 1;
    }
  }
}

// screen_bottom: re-render each line down to the bottom row.
void walk_to_bottom_row(Editor& ed, bool redraw) {
  bool first = true;
  while (ed.cursor.row < LastTextRow) {
    if (redraw || !first) render_line(ed);
    first = false;
    if (!go_to_next_line(ed)) break;
    if (is_page_break(ed, ed.cursor.node)) {
      ed.cursor.row += 1;
      page_check_down(ed);
      ed.cursor.row -= 1;
      ed.cursor.line = 0;
    }
    ed.cursor.row += 1;
    ed.cursor.line += 1;
  }
}

// document_end: one step of the walk down the lines, counting lines and
// pages.
void count_next_line(Editor& ed) {
  // A page break right after a full page starts one page, not two.
  if (follows_page_break(ed)) {
    ed.cursor.line = 0;
    ed.cursor.page += 1;
  } else if (ed.cursor.line > ed.LinesPerPage) {
    ed.cursor.line = 1;
    ed.cursor.page += 1;
  }
  ed.cursor.line += 1;
}

// The start of the document's last line, from the line start `from` on.
NodeRef last_line_start(const Editor& ed, NodeRef from) {
  NodeRef n = ed.doc.end_mark;
  while (n != from && !is_line_break(ed, prev_node(ed, n))) n = prev_node(ed, n);
  return n;
}

// document_end: the walk to the last line, counting lines and pages. Each
// step passes one break, so the page index counts the steps at once.
void walk_to_last_line(Editor& ed) {
  // From the head the first step reaches the first element, passing none.
  if (is_head(ed, ed.cursor.node) && go_to_next_line(ed)) count_next_line(ed);
  NodeRef from = ed.cursor.node;
  LinePlace last = ed.doc.page_index.place_after_breaks(ed, from, {ed.cursor.line, ed.cursor.page});
  ed.cursor.line = last.line;
  ed.cursor.page = last.page;
  ed.cursor.node = last_line_start(ed, from);
  if (ed.cursor.node != from) ed.cursor.offset = 0;
  // A last line past a full page is line 1 of the next page.
  if (ed.cursor.line > ed.LinesPerPage) {
    ed.cursor.line = 1;
    ed.cursor.page += 1;
  }
  if (ed.cursor.line == 0) ed.cursor.line = 1;
}

// document_end: back up over at most 15 rows above the last line.
void walk_up_above_last_line(Editor& ed) {
  int rows = 0;
  while (rows < 15) {
    if (!go_to_previous_line(ed)) break;
    if (is_head(ed, ed.cursor.node)) {
      ed.cursor.line += 1;
      ed.cursor.node = next_node(ed, ed.doc.head);
      break;
    }
    ed.cursor.line -= 1;
    if (ed.cursor.line < 0 || is_page_break(ed, ed.cursor.node)) {
      ed.cursor.page -= 1;
      if (is_page_break(ed, ed.cursor.node)) go_to_previous_line(ed);
      ed.cursor.line = line_in_page(ed);
      rows += 1;  // the separator row
    }
    rows += 1;
  }
}

}  // namespace

bool is_last_line(Editor& ed) {
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  bool last = !go_to_next_line(ed);
  ed.cursor.node = from;
  ed.cursor.offset = offset;
  return last;
}

void home_prefix(Editor& ed) {
  bool doubled = false;
  for (;;) {
    Key k = read_key(ed);
    if (!k.is_extended()) {
      sound(ed.platform, RefusalTone);
      return;
    }
    switch (k.scan()) {
      case scan::Home:
        doubled = true;
        continue;
      case scan::Left:
        line_start(ed);
        return;
      case scan::Right:
      case scan::End:
        line_end(ed);
        return;
      case scan::Up:
        doubled ? document_top(ed) : screen_top(ed);
        return;
      case scan::Down:
        doubled ? document_end(ed) : screen_bottom(ed, true);
        return;
      default:
        return;
    }
  }
}

void screen_top(Editor& ed) {
  bool above_top = false;
  if (ed.cursor.row == 0 && at_document_top(ed)) {
    go_to_line_start(ed);
  } else if (ed.cursor.row == 0) {
    previous_screen(ed);
  } else {
    above_top = walk_to_top_row(ed);
  }
  if (!above_top) ed.cursor.row = 0;
  ed.cursor.offset = 0;
  ed.cursor.col = ed.LeftMargin;
  page_check_up(ed);
  show_status(ed, true);
}

void previous_screen(Editor& ed) {
  if (at_document_top(ed)) return;
  show_please_wait(ed);
  walk_up_a_screen(ed);
  blank_text_rows(ed);
  if (is_head(ed, ed.cursor.node)) ed.cursor.node = next_node(ed, ed.doc.head);
  NodeRef top = ed.cursor.node;
  int line = ed.cursor.line, page = ed.cursor.page;
  ed.cursor.row = 0;
  draw_line_or_separator(ed);
  top = start_of_drawn_line(ed, top);
  while (ed.cursor.row <= LastTextRow && go_to_next_line(ed)) {
    ed.cursor.line += 1;
    draw_line_or_separator(ed);
  }
  ed.cursor.node = top;
  ed.cursor.row = 0;
  ed.cursor.line = line;
  ed.cursor.page = page;
}

void document_top(Editor& ed) {
  ed.cursor.col = ed.LeftMargin;
  blank_text_rows(ed);
  ed.cursor.node = next_node(ed, ed.doc.head);
  ed.cursor.row = 0;
  ed.cursor.line = 1;
  draw_lines_down(ed);
  go_to_top(ed);
  show_status(ed, true);
}

void screen_bottom(Editor& ed, bool redraw) {
  if (is_last_line(ed)) return;
  ed.screen.cursor.visible = false;
  if (ed.cursor.row >= LastTextRow) {
    next_screen(ed);
  } else {
    walk_to_bottom_row(ed, redraw);
  }
  go_to_line_start(ed);
  render_line(ed);
  if (is_page_break(ed, ed.cursor.node) && is_end_mark(ed, next_node(ed, ed.cursor.node))) {
    ed.cursor.node = ed.doc.end_mark;
  }
  ed.cursor.offset = 0;
  ed.cursor.col = ed.LeftMargin;
  ed.screen.cursor.visible = true;
  show_status(ed, true);
}

void next_screen(Editor& ed) {
  blank_text_rows(ed);
  ed.cursor.row = 0;
  bool drawn = false;
  while (ed.cursor.row <= LastTextRow && go_to_next_line(ed)) {
    ed.cursor.line += 1;
    drawn = drawn || !is_page_break(ed, ed.cursor.node);
    draw_line_or_separator(ed);
  }
  go_to_line_start(ed);
  if (drawn) ed.cursor.row -= 1;
  // A lone page-break line whose separator took the bottom row is drawn
  // again, and its page counted again, when the cursor's line is drawn.
  if (is_page_break(ed, ed.cursor.node)) ed.cursor.page -= 1;
}

void document_end(Editor& ed) {
  ed.cursor.col = ed.LeftMargin;
  blank_text_rows(ed);
  go_to_line_start(ed);
  walk_to_last_line(ed);
  int page = ed.cursor.page;
  walk_up_above_last_line(ed);
  ed.cursor.row = 0;
  if (ed.cursor.line == 0) {
    // The top line is the last line of the page before.
    ed.cursor.line = line_in_page(ed);
    ed.cursor.page -= 1;
  }
  draw_lines_down(ed);
  ed.cursor.offset = 0;
  ed.cursor.page = page;
  show_status(ed, true);
}

}  // namespace quillora
