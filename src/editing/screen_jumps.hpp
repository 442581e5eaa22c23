// Home and End prefixes: the top and bottom of the screen, a screen up or
// down, and the top and end of the document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// True when no line follows the cursor's.
bool is_last_line(Editor& ed);
void home_prefix(Editor& ed);
void screen_top(Editor& ed);
void previous_screen(Editor& ed);
void document_top(Editor& ed);
void screen_bottom(Editor& ed, bool redraw);
void next_screen(Editor& ed);
void document_end(Editor& ed);

}  // namespace quillora
