// Marking a block: the moves that stretch it forward from its anchor or
// take it back, and the reverse-video cells that show it. The document
// itself carries no mark; only the text window's cells do.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Where a block starts: the cursor's element and offset, and its place on
// the screen, when the block command began.
struct BlockAnchor {
  NodeRef node = NoNode;
  int offset = 0;
  int col = 0;
  int row = 0;
  int line = 0;
  int page = 0;
};

BlockAnchor anchor_at_cursor(const Editor& ed);
// The cursor is on the anchor (its element, not past its offset): no move
// back goes further.
bool cursor_at_anchor(const Editor& ed, const BlockAnchor& anchor);
// Draws the cursor's line and its marks.
void show_marked_line(Editor& ed, const BlockAnchor& anchor);

// Moves forward mark the cells the cursor passes.
void mark_right(Editor& ed, const BlockAnchor& anchor);
void mark_to_line_end(Editor& ed, const BlockAnchor& anchor);
void mark_down(Editor& ed, const BlockAnchor& anchor);
void mark_to_screen_bottom(Editor& ed, const BlockAnchor& anchor);

// Moves back unmark them, and stop at the anchor with the bell.
void unmark_left(Editor& ed, const BlockAnchor& anchor);
void unmark_to_line_start(Editor& ed, const BlockAnchor& anchor);
void unmark_up(Editor& ed, const BlockAnchor& anchor);
void unmark_to_screen_top(Editor& ed, const BlockAnchor& anchor);

}  // namespace quillora
