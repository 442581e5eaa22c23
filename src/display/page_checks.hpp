// Page ends on the screen: the counters corrected after a move, separator
// rows drawn, and the window scrolled one row to follow the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void page_check(Editor& ed);
// Before a line is drawn or printed: page_check, and a lone page break,
// which shows as the separator row, is passed for the line that follows.
void page_check_before_line(Editor& ed);
void page_check_down(Editor& ed);
void page_check_up(Editor& ed);
void keep_cursor_in_window(Editor& ed);

}  // namespace quillora
