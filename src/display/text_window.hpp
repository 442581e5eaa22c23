// The text window a screenful at a time: blank rows, page separator rows,
// rows opened for a new line, and the lines drawn down from the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// The bottom row of the text window.
inline constexpr int LastTextRow = 19;

void blank_text_rows(Editor& ed);
// The row of dashes that marks a page end, on cursor.row.
void draw_page_separator(Editor& ed);
// An empty row opens below the cursor's row (the rows below scroll down).
void open_row_below(Editor& ed);
// "Please wait" in the middle of the text window before a long walk.
void show_please_wait(Editor& ed);
// The first element of the line just drawn from `remembered`: re-flowing
// the line may have merged that element away (a lone page-break line stays
// as it was).
NodeRef start_of_drawn_line(Editor& ed, NodeRef remembered);
// Draw the cursor's line on cursor.row and the lines after it on the rows
// below (a page end takes a separator row), counting cursor.line, until the
// bottom row is drawn or the document ends. The cursor is left on the last
// line drawn. Returns the first line's start as start_of_drawn_line.
NodeRef draw_lines_down(Editor& ed);

}  // namespace quillora
