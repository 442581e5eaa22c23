// Page ends on the screen: the counters corrected after a move, separator
// rows drawn, and the window scrolled one row to follow the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void page_check(Editor& ed);
void page_check_down(Editor& ed);
void page_check_up(Editor& ed);
void keep_cursor_in_window(Editor& ed);

}  // namespace quillora
