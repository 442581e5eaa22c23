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

void draw_rows(Editor& ed) {
  while (ed.CursorRow <= LastTextRow) {
    render_line(ed);
    if (!go_to_next_line(ed)) break;
    if (is_page_break(ed, ed.CurrentNode)) {
      if (ed.CursorRow >= LastTextRow) break;
      ed.CursorRow += 1;
      page_check_down(ed);
      ed.CursorRow -= 1;
      ed.LineNumber = 0;
    }
    if (ed.CursorRow <= LastTextRow) ed.CursorRow += 1;
    ed.LineNumber += 1;
  }
}

}  // namespace

bool walk_to_top_row(Editor& ed) {
  bool above_top = false;
  while (ed.CursorRow > 0 && !is_head(ed, ed.CurrentNode)) {
    if (ed.CursorRow == 1 && ed.LineNumber == 1 && ed.PageNumber > 1) above_top = true;
    if (!go_to_previous_line(ed)) break;
    ed.CursorRow -= 1;
    ed.LineNumber -= 1;
    if (ed.LineNumber < 1) {
      ed.LineNumber = line_in_page(ed);
      if (is_page_break(ed, ed.CurrentNode)) {
        ed.LineNumber += 1;
      } else {
        ed.CursorRow -= 1;  // the separator row
      }
      ed.PageNumber -= 1;
    }
  }
  return above_top;
}

void redisplay(Editor& ed) {
  int offset = ed.WordOffset, row = ed.CursorRow, line = ed.LineNumber, page = ed.PageNumber,
      col = ed.CursorCol;
  NodeRef node = ed.CurrentNode;
  NodeWatch watch(ed, node, &offset);
  clear_window(ed.screen, ed.layout.text_window);
  ed.screen.cursor.visible = false;

  walk_to_top_row(ed);
  if (ed.CursorRow < 0 && row < LastTextRow) row += 1;
  ed.CursorRow = 0;
  draw_rows(ed);

  ed.CurrentNode = node;
  ed.WordOffset = offset;
  ed.CursorRow = row < 0 ? 0 : row;
  ed.LineNumber = line;
  ed.PageNumber = page;
  ed.CursorCol = col;
  show_status(ed, true);
}

}  // namespace quillora
