// One step at a time: a character left or right, a line up or down, a tab
// stop, and the start and end of the line.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void tab_move(Editor& ed, int direction);
void cursor_left(Editor& ed);
void cursor_right(Editor& ed, bool redraw);
void cursor_up(Editor& ed);
void cursor_down(Editor& ed, bool redraw);
void line_start(Editor& ed);
void line_end(Editor& ed);

}  // namespace quillora
