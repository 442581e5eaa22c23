// Marking a block. Every move repaints the cursor's row from what the block
// covers there; a move that leaves a row forward first marks the rest of
// it. Rows scrolled by the window carry their marks with them.
#include "block/block_marking.hpp"

#include <algorithm>
#include <cstdint>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "editing/cursor_position.hpp"
#include "editing/cursor_steps.hpp"
#include "editing/screen_jumps.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Black on white, whatever the colours chosen.
constexpr std::uint8_t MarkedAttr = 0x70;
constexpr int TextRows = LastTextRow + 1;
constexpr int RowCells = 80;

void paint(Editor& ed, int row, int from, int to, bool marked) {
  if (row < 0 || row > LastTextRow) return;
  std::uint8_t attr = marked ? MarkedAttr : on_black(ed.layout.text_colour);
  for (int c = std::max(from, 0); c < std::min(to, RowCells); ++c) {
    set_cell_attr(ed.screen, ed.layout.text_window, row, c, attr);
  }
}

bool anchor_on_cursor_line(Editor& ed, const BlockAnchor& anchor) {
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  go_to_line_start(ed);
  bool found = false;
  for (NodeRef n = ed.cursor.node; n != NoNode && !found; n = next_node(ed, n)) {
    found = n == anchor.node;
    if (is_line_break(ed, n) || is_end_mark(ed, n)) break;
  }
  ed.cursor.node = from;
  ed.cursor.offset = offset;
  return found;
}

// The column where the block begins on the cursor's row.
int block_start_column(Editor& ed, const BlockAnchor& anchor) {
  return anchor_on_cursor_line(ed, anchor) ? anchor.col : ed.LeftMargin;
}

// The cursor's row shows the block from its start on that row up to the
// cursor, and nothing after.
void paint_cursor_row(Editor& ed, const BlockAnchor& anchor) {
  int start = block_start_column(ed, anchor);
  paint(ed, ed.cursor.row, 0, start, false);
  paint(ed, ed.cursor.row, start, ed.cursor.col, true);
  paint(ed, ed.cursor.row, std::max(start, ed.cursor.col), RowCells, false);
}

void mark_rest_of_line(Editor& ed) {
  paint(ed, ed.cursor.row, ed.cursor.col, line_end_column(ed), true);
}

// Down a line, marking the rest of the old one; false on the last line.
bool step_down(Editor& ed, const BlockAnchor& anchor) {
  if (is_last_line(ed)) return false;
  mark_rest_of_line(ed);
  cursor_down(ed, false);
  paint_cursor_row(ed, anchor);
  return true;
}

// Back to the line's start; false when the walk stopped at the anchor.
bool back_to_line_start(Editor& ed, const BlockAnchor& anchor) {
  bool stopped = false;
  while (ed.cursor.col > ed.LeftMargin) {
    if (cursor_at_anchor(ed, anchor)) {
      stopped = true;
      break;
    }
    int col = ed.cursor.col;
    cursor_left(ed);
    if (ed.cursor.col == col) break;
  }
  paint_cursor_row(ed, anchor);
  if (stopped) ed.platform.bell();
  return !stopped;
}

// Up from a line's start. The cursor goes no further back than the anchor:
// landing on its line at or before it (an element of no width, a page
// break, stands at the column of what follows it) puts the cursor on it.
// False when the cursor can't go on up.
bool up_from_line_start(Editor& ed, const BlockAnchor& anchor) {
  if (at_document_top(ed)) return false;
  int row = ed.cursor.row, line = ed.cursor.line, page = ed.cursor.page;
  cursor_up(ed);
  if (ed.cursor.row == row && ed.cursor.line == line && ed.cursor.page == page) return false;
  bool before_anchor = anchor_on_cursor_line(ed, anchor) && ed.cursor.col <= anchor.col;
  if (before_anchor) {
    ed.cursor.node = anchor.node;
    ed.cursor.offset = anchor.offset;
    ed.cursor.col = anchor.col;
    place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
    show_status(ed, false);
    ed.platform.bell();
  }
  paint_cursor_row(ed, anchor);
  return !before_anchor;
}

}  // namespace

BlockAnchor anchor_at_cursor(const Editor& ed) {
  return BlockAnchor{ed.cursor.node, ed.cursor.offset, ed.cursor.col,
                     ed.cursor.row,   ed.cursor.line, ed.cursor.page};
}

bool cursor_at_anchor(const Editor& ed, const BlockAnchor& anchor) {
  return ed.cursor.node == anchor.node && ed.cursor.offset <= anchor.offset;
}

void show_marked_line(Editor& ed, const BlockAnchor& anchor) {
  render_line(ed);
  paint_cursor_row(ed, anchor);
}

void mark_right(Editor& ed, const BlockAnchor& anchor) {
  cursor_right(ed, false);
  paint_cursor_row(ed, anchor);
}

void mark_to_line_end(Editor& ed, const BlockAnchor& anchor) {
  NodeRef n = ed.cursor.node;
  while (!is_line_break(ed, n) && !is_end_mark(ed, n)) {
    int offset = ed.cursor.offset;
    cursor_right(ed, false);
    if (ed.cursor.node == n && ed.cursor.offset == offset) break;
    n = ed.cursor.node;
  }
  paint_cursor_row(ed, anchor);
}

void mark_down(Editor& ed, const BlockAnchor& anchor) {
  if (!step_down(ed, anchor)) mark_to_line_end(ed, anchor);
}

// The last row of the window, or a screenful on when the cursor is there
// already: line by line, so that the marks scroll with the text.
void mark_to_screen_bottom(Editor& ed, const BlockAnchor& anchor) {
  if (is_last_line(ed)) return;
  bool at_bottom = ed.cursor.row >= LastTextRow;
  for (int steps = 0; at_bottom ? steps < TextRows : ed.cursor.row < LastTextRow; ++steps) {
    if (!step_down(ed, anchor)) break;
  }
  line_start(ed);
  paint_cursor_row(ed, anchor);
}

void unmark_left(Editor& ed, const BlockAnchor& anchor) {
  if (cursor_at_anchor(ed, anchor)) {
    ed.platform.bell();
    return;
  }
  cursor_left(ed);
  paint_cursor_row(ed, anchor);
}

void unmark_to_line_start(Editor& ed, const BlockAnchor& anchor) {
  back_to_line_start(ed, anchor);
}

void unmark_up(Editor& ed, const BlockAnchor& anchor) {
  if (cursor_at_anchor(ed, anchor)) {
    ed.platform.bell();
    return;
  }
  if (back_to_line_start(ed, anchor)) up_from_line_start(ed, anchor);
}

// The window's first row, or a screenful back when the cursor is there
// already: line by line, stopping at the anchor.
void unmark_to_screen_top(Editor& ed, const BlockAnchor& anchor) {
  if (cursor_at_anchor(ed, anchor)) {
    ed.platform.bell();
    return;
  }
  if (!back_to_line_start(ed, anchor)) return;
  if (ed.cursor.line == 1 && ed.cursor.page == 1) return;
  bool at_top = ed.cursor.row == 0;
  for (int steps = 0; at_top ? steps < TextRows : ed.cursor.row > 0; ++steps) {
    if (!up_from_line_start(ed, anchor)) break;
  }
}

}  // namespace quillora
