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

// Draw the cursor's line on CursorRow, or for a lone page-break line the
// separator row, after which the next line is line 1.
void draw_line_or_separator(Editor& ed) {
  if (is_page_break(ed, ed.CurrentNode)) {
    page_check(ed);
    ed.LineNumber -= 1;
  } else {
    render_line(ed);
    ed.CursorRow += 1;
  }
}

// previous_screen: up one screenful of rows from the top line.
void walk_up_a_screen(Editor& ed) {
  int rows = 0;
  while (rows < TextRows && !is_head(ed, ed.CurrentNode)) {
    if (!go_to_previous_line(ed) || is_head(ed, ed.CurrentNode)) break;
    rows += 1;
    ed.LineNumber -= 1;
    bool page_end = ed.LineNumber < 1;
    if (page_end) rows += 1;  // the separator row
    if (page_end || is_page_break(ed, ed.CurrentNode)) {
      ed.LineNumber = line_in_page(ed) + (is_page_break(ed, ed.CurrentNode) ? 1 : 0);
      ed.PageNumber -= 1;
    }
  }
}

// screen_bottom: re-render each line down to the bottom row.
void walk_to_bottom_row(Editor& ed, bool redraw) {
  bool first = true;
  while (ed.CursorRow < LastTextRow) {
    if (redraw || !first) render_line(ed);
    first = false;
    if (!go_to_next_line(ed)) break;
    if (is_page_break(ed, ed.CurrentNode)) {
      ed.CursorRow += 1;
      page_check_down(ed);
      ed.CursorRow -= 1;
      ed.LineNumber = 0;
    }
    ed.CursorRow += 1;
    ed.LineNumber += 1;
  }
}

// document_end: one step of the walk down the lines, counting lines and
// pages.
void count_next_line(Editor& ed) {
  // A page break right after a full page starts one page, not two.
  if (follows_page_break(ed)) {
    ed.LineNumber = 0;
    ed.PageNumber += 1;
  } else if (ed.LineNumber > ed.LinesPerPage) {
    ed.LineNumber = 1;
    ed.PageNumber += 1;
  }
  ed.LineNumber += 1;
}

// The start of the document's last line, from the line start `from` on.
NodeRef last_line_start(const Editor& ed, NodeRef from) {
  NodeRef n = ed.EndMark;
  while (n != from && !is_line_break(ed, prev_node(ed, n))) n = prev_node(ed, n);
  return n;
}

// document_end: the walk to the last line, counting lines and pages. Each
// step passes one break, so the page index counts the steps at once.
void walk_to_last_line(Editor& ed) {
  // From the head the first step reaches the first element, passing none.
  if (is_head(ed, ed.CurrentNode) && go_to_next_line(ed)) count_next_line(ed);
  NodeRef from = ed.CurrentNode;
  LinePlace last = ed.page_index.place_after_breaks(ed, from, {ed.LineNumber, ed.PageNumber});
  ed.LineNumber = last.line;
  ed.PageNumber = last.page;
  ed.CurrentNode = last_line_start(ed, from);
  if (ed.CurrentNode != from) ed.WordOffset = 0;
  // A last line past a full page is line 1 of the next page.
  if (ed.LineNumber > ed.LinesPerPage) {
    ed.LineNumber = 1;
    ed.PageNumber += 1;
  }
  if (ed.LineNumber == 0) ed.LineNumber = 1;
}

// document_end: back up over at most 15 rows above the last line.
void walk_up_above_last_line(Editor& ed) {
  int rows = 0;
  while (rows < 15) {
    if (!go_to_previous_line(ed)) break;
    if (is_head(ed, ed.CurrentNode)) {
      ed.LineNumber += 1;
      ed.CurrentNode = next_node(ed, ed.HeadNode);
      break;
    }
    ed.LineNumber -= 1;
    if (ed.LineNumber < 0 || is_page_break(ed, ed.CurrentNode)) {
      ed.PageNumber -= 1;
      if (is_page_break(ed, ed.CurrentNode)) go_to_previous_line(ed);
      ed.LineNumber = line_in_page(ed);
      rows += 1;  // the separator row
    }
    rows += 1;
  }
}

}  // namespace

bool is_last_line(Editor& ed) {
  NodeRef from = ed.CurrentNode;
  int offset = ed.WordOffset;
  bool last = !go_to_next_line(ed);
  ed.CurrentNode = from;
  ed.WordOffset = offset;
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
  if (ed.CursorRow == 0 && at_document_top(ed)) {
    go_to_line_start(ed);
  } else if (ed.CursorRow == 0) {
    previous_screen(ed);
  } else {
    above_top = walk_to_top_row(ed);
  }
  if (!above_top) ed.CursorRow = 0;
  ed.WordOffset = 0;
  ed.CursorCol = ed.LeftMargin;
  page_check_up(ed);
  show_status(ed, true);
}

void previous_screen(Editor& ed) {
  if (at_document_top(ed)) return;
  show_please_wait(ed);
  walk_up_a_screen(ed);
  blank_text_rows(ed);
  if (is_head(ed, ed.CurrentNode)) ed.CurrentNode = next_node(ed, ed.HeadNode);
  NodeRef top = ed.CurrentNode;
  int line = ed.LineNumber, page = ed.PageNumber;
  ed.CursorRow = 0;
  draw_line_or_separator(ed);
  top = start_of_drawn_line(ed, top);
  while (ed.CursorRow <= LastTextRow && go_to_next_line(ed)) {
    ed.LineNumber += 1;
    draw_line_or_separator(ed);
  }
  ed.CurrentNode = top;
  ed.CursorRow = 0;
  ed.LineNumber = line;
  ed.PageNumber = page;
}

void document_top(Editor& ed) {
  ed.CursorCol = ed.LeftMargin;
  blank_text_rows(ed);
  ed.CurrentNode = next_node(ed, ed.HeadNode);
  ed.CursorRow = 0;
  ed.LineNumber = 1;
  draw_lines_down(ed);
  go_to_top(ed);
  show_status(ed, true);
}

void screen_bottom(Editor& ed, bool redraw) {
  if (is_last_line(ed)) return;
  ed.screen.cursor.visible = false;
  if (ed.CursorRow >= LastTextRow) {
    next_screen(ed);
  } else {
    walk_to_bottom_row(ed, redraw);
  }
  go_to_line_start(ed);
  render_line(ed);
  if (is_page_break(ed, ed.CurrentNode) && is_end_mark(ed, next_node(ed, ed.CurrentNode))) {
    ed.CurrentNode = ed.EndMark;
  }
  ed.WordOffset = 0;
  ed.CursorCol = ed.LeftMargin;
  ed.screen.cursor.visible = true;
  show_status(ed, true);
}

void next_screen(Editor& ed) {
  blank_text_rows(ed);
  ed.CursorRow = 0;
  bool drawn = false;
  while (ed.CursorRow <= LastTextRow && go_to_next_line(ed)) {
    ed.LineNumber += 1;
    drawn = drawn || !is_page_break(ed, ed.CurrentNode);
    draw_line_or_separator(ed);
  }
  go_to_line_start(ed);
  if (drawn) ed.CursorRow -= 1;
  // A lone page-break line whose separator took the bottom row is drawn
  // again, and its page counted again, when the cursor's line is drawn.
  if (is_page_break(ed, ed.CurrentNode)) ed.PageNumber -= 1;
}

void document_end(Editor& ed) {
  ed.CursorCol = ed.LeftMargin;
  blank_text_rows(ed);
  go_to_line_start(ed);
  walk_to_last_line(ed);
  int page = ed.PageNumber;
  walk_up_above_last_line(ed);
  ed.CursorRow = 0;
  if (ed.LineNumber == 0) {
    // The top line is the last line of the page before.
    ed.LineNumber = line_in_page(ed);
    ed.PageNumber -= 1;
  }
  draw_lines_down(ed);
  ed.WordOffset = 0;
  ed.PageNumber = page;
  show_status(ed, true);
}

}  // namespace quillora
