// The text window: screen lines re-flowed from the chain, page separator
// rows, one-row scrolling, and the line-navigation helpers every movement
// uses.
#pragma once

#include "document/editor.hpp"

namespace quillora {

// The bottom row of the text window.
inline constexpr int LastTextRow = 19;

// render_line modes.
inline constexpr int ShowLine = 0;   // re-flow and draw the cursor's line
inline constexpr int PrintLine = 1;  // re-flow, row image into WorkLine, cursor on the line's end
inline constexpr int QuietLine = 2;  // re-flow only

void render_line(Editor& ed, int mode);
void redisplay(Editor& ed);
void page_check(Editor& ed);
void page_check_down(Editor& ed);
void page_check_up(Editor& ed);
void keep_cursor_in_window(Editor& ed);

void go_to_line_start(Editor& ed);
void go_to_line_end(Editor& ed);
// 0 when moved, 1 when there is no such line.
int go_to_previous_line_end(Editor& ed);
int go_to_previous_line(Editor& ed);
int go_to_next_line(Editor& ed);
int line_end_column(Editor& ed);
void locate_cursor(Editor& ed);
void fit_cursor_to_line(Editor& ed);
// direction != 0: width of a tab starting at column; 0: back from the cursor
// to where the current tab starts.
int tab_width(Editor& ed, int column, int direction);
int element_start_column(Editor& ed);

// An empty row opens below the cursor's row (the rows below scroll down).
void open_row_below(Editor& ed);
// Walk up to the line that belongs on row 0, counting separator rows at
// page ends. True when the cursor ends above the window (on the last line
// of the page before, whose separator holds row 0).
bool walk_to_top_row(Editor& ed);

void enter_blank(Editor& ed);
void enter_tab(Editor& ed);
void enter_return(Editor& ed);

}  // namespace quillora
