// Alt-R: the whole text window drawn again around the cursor's line.
#include "display/redisplay.hpp"

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Each pass draws the line at the cursor, then steps down. After the bottom row is drawn, row
// becomes 20 and the loop ends.
void draw_rows(Editor& ed) {
  while (ed.cursor.row <= LastTextRow) {
    render_line(ed);
    if (!go_to_next_line(ed)) break;
    if (is_page_break(ed, ed.cursor.node)) {
      if (ed.cursor.row >= LastTextRow) break;
      ed.cursor.row += 1;
      page_check_down(ed);
      ed.cursor.row -= 1;
      ed.cursor.line = 0;
    }
    if (ed.cursor.row <= LastTextRow) ed.cursor.row += 1;
    ed.cursor.line += 1;
  }
}

}  // namespace

bool walk_to_top_row(Editor& ed) {
  bool above_top = false;
  while (ed.cursor.row > 0 && !is_head(ed, ed.cursor.node)) {
    // Tested before the step, because the next move up crosses a page end and replaces line and
    // page.
    if (ed.cursor.row == 1 && ed.cursor.line == 1 && ed.cursor.page > 1) above_top = true;
    if (!go_to_previous_line(ed)) break;
    ed.cursor.row -= 1;
    ed.cursor.line -= 1;
    if (ed.cursor.line < 1) {
      ed.cursor.line = line_in_page(ed);
      if (is_page_break(ed, ed.cursor.node)) {
        ed.cursor.line += 1;
      } else {
        ed.cursor.row -= 1;  // the separator row
      }
      ed.cursor.page -= 1;
    }
  }
  return above_top;
}

void redisplay(Editor& ed) {
  int offset = ed.cursor.offset, row = ed.cursor.row, line = ed.cursor.line, page = ed.cursor.page,
      col = ed.cursor.col;
  NodeRef node = ed.cursor.node;
  // Drawing re-flows lines and can merge elements away, so the saved place is registered before
  // the first row is drawn.
  NodeWatch watch(ed, node, &offset);
  clear_window(ed.screen, ed.layout.text_window);
  ed.screen.cursor.visible = false;

  walk_to_top_row(ed);
  // A walk ending at -1 puts the previous page's last line on row 0 and its separator on row 1, so
  // a cursor line from row 1 lands on row 2.
  if (ed.cursor.row < 0 && row < LastTextRow) row += 1;
  ed.cursor.row = 0;
  draw_rows(ed);

  ed.cursor.node = node;
  ed.cursor.offset = offset;
  // A page merge by Backspace on row 0 arrives here with row -2; the step above makes it -1 and
  // this brings it to 0.
  ed.cursor.row = row < 0 ? 0 : row;
  ed.cursor.line = line;
  ed.cursor.page = page;
  ed.cursor.col = col;
  show_status(ed, true);
}

}  // namespace quillora
