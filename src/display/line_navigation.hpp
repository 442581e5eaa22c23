// Line starts and ends, columns, and finding the element under a column: the
// line-navigation helpers every drawing and movement uses.
#pragma once

#include "layout/line_start.hpp"  // go_to_line_start, which the re-flow uses too
#include "store/editor.hpp"

namespace quillora {

void go_to_line_end(Editor& ed);
// True when moved; false when there is no such line (the cursor stays).
bool go_to_previous_line_end(Editor& ed);
bool go_to_previous_line(Editor& ed);
bool go_to_next_line(Editor& ed);
int line_end_column(Editor& ed);
void locate_cursor(Editor& ed);
void fit_cursor_to_line(Editor& ed);
// direction != 0: width of a tab starting at column; 0: back from the cursor
// to where the current tab starts.
int tab_width(Editor& ed, int column, int direction);
int element_start_column(Editor& ed);
// The column where `target` begins on the line whose first element is
// `line_start`, for a caller that knows where the line begins.
int column_from_line_start(Editor& ed, NodeRef line_start, NodeRef target);

}  // namespace quillora
