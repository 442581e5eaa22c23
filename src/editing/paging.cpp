// PgUp and PgDn: the window shows a page from its first line, or the end
// of the last page.
#include "editing/paging.hpp"

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/text_window.hpp"
#include "editing/cursor_position.hpp"
#include "editing/line_commands.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The most lines shown above the last line by PgDn on the last page.
constexpr int LinesAboveLast = 10;

// From line 1 of a page: onto the break that ends the page before
// (passing a lone page-break line), with its line number.
void back_to_previous_page(Editor& ed) {
  NodeRef before = prev_node(ed, ed.cursor.node);
  // The document's first line has no page before it, whatever the count says.
  if (before == NoNode || is_head(ed, ed.cursor.node)) return;
  if (is_page_break(ed, before) && !is_head(ed, prev_node(ed, before))) {
    before = prev_node(ed, before);
  }
  ed.cursor.node = before;
  ed.cursor.line = line_in_page(ed);
}

// Up to the first line of the cursor's page.
void walk_up_to_page_top(Editor& ed) {
  int n = ed.cursor.line;
  for (;;) {
    if (is_head(ed, ed.cursor.node)) {
      ed.cursor.node = next_node(ed, ed.doc.head);
      return;
    }
    NodeRef before = prev_node(ed, ed.cursor.node);
    if (before == NoNode || is_head(ed, before) || is_page_break(ed, ed.cursor.node) || n <= 1) {
      return;
    }
    if (!go_to_previous_line(ed)) return;
    n -= 1;
    if (follows_page_break(ed)) return;
  }
}

// Blank the window and draw it from the cursor's line, which is line
// `line` of its page; the cursor stays on that line at row 0.
void show_page_from(Editor& ed, int line) {
  blank_text_rows(ed);
  int page = ed.cursor.page;
  ed.cursor.row = 0;
  ed.cursor.line = line;
  ed.cursor.node = draw_lines_down(ed);
  ed.cursor.row = 0;
  ed.cursor.line = line;
  ed.cursor.page = page;
}

// PgDn on the last page: the last line with up to ten lines of its page
// above it. `last` is the last line's number.
void show_last_page_end(Editor& ed, int last) {
  int line = last;
  // The walk up asks the line counter whether it stands on the document's
  // first line: it follows the walk, not the line PgDn started from.
  ed.cursor.line = line;
  while (line > 1 && line > last - LinesAboveLast && !on_first_element(ed)) {
    if (!go_to_previous_line(ed)) break;
    line -= 1;
    ed.cursor.line = line;
  }
  show_page_from(ed, line);
  for (int i = line; i < last && go_to_next_line(ed); ++i) ed.cursor.row += 1;
  ed.cursor.line = last;
}

}  // namespace

void page_up(Editor& ed) {
  ed.cursor.row = 0;
  int page = ed.cursor.page;
  show_please_wait(ed);
  go_to_line_start(ed);
  if (ed.cursor.line == 1 && ed.cursor.page > 1) {
    page -= 1;
    back_to_previous_page(ed);
  }
  walk_up_to_page_top(ed);
  ed.cursor.col = ed.LeftMargin;
  show_page_from(ed, 1);
  ed.cursor.page = page;
  show_status(ed, true);
}

void page_down(Editor& ed) {
  if (is_end_mark(ed, ed.cursor.node)) return;
  ed.cursor.col = ed.LeftMargin;
  int n = ed.cursor.line;
  NodeRef after = next_node(ed, ed.cursor.node);
  if (is_page_break(ed, ed.cursor.node) && after != NoNode) {
    ed.cursor.node = after;
    n = 0;
  }
  for (;;) {
    if (!go_to_next_line(ed)) {
      show_last_page_end(ed, n);
      break;
    }
    bool new_page = follows_page_break(ed) || n >= ed.LinesPerPage;
    if (new_page) ed.cursor.page += 1;
    n = new_page ? 1 : n + 1;
    // The empty line after the document's last break ends it too.
    if (is_end_mark(ed, ed.cursor.node)) {
      show_last_page_end(ed, n);
      break;
    }
    if (new_page) {
      show_page_from(ed, 1);
      break;
    }
  }
  fit_cursor_to_line(ed);
  show_status(ed, true);
}

}  // namespace quillora
