// Cursor movement: by character, word, line, screen, page and document.
#pragma once

#include "document/editor.hpp"

namespace quillora {

// Declares the movement commands, which act on the Editor passed in and return nothing, so callers
// read the new place from its fields. For tab_move, direction 0 goes to the element's start and
// other values go forward.
void tab_move(Editor& ed, int direction);
void cursor_left(Editor& ed);
void cursor_right(Editor& ed, int redraw);
void cursor_up(Editor& ed);
void cursor_down(Editor& ed, int redraw);
void word_right(Editor& ed);
void word_left(Editor& ed);
void home_prefix(Editor& ed);
void line_start(Editor& ed);
void line_end(Editor& ed);
void screen_top(Editor& ed);
void previous_screen(Editor& ed);
void document_top(Editor& ed);
void screen_bottom(Editor& ed, int redraw);
void next_screen(Editor& ed);
void document_end(Editor& ed);
void page_up(Editor& ed);
void page_down(Editor& ed);
void show_please_wait(Editor& ed);

}  // namespace quillora
