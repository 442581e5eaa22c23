// Small pieces shared by the cursor commands: drawing the text window a
// screenful at a time, and questions about where the cursor stands.
#pragma once

#include "document/display.hpp"
#include "document/editor.hpp"

namespace quillora {

// The cursor is on line 1 of page 1: nothing lies above it.
bool at_document_top(const Editor& ed);
// The current node is the document's first element.
bool on_first_element(const Editor& ed);
// The current node comes right after a page break.
bool follows_page_break(const Editor& ed);
// A page break that a move up passes over: one with a text before it.
bool page_break_after_text(const Editor& ed, NodeRef n);

void blank_text_rows(Editor& ed);
// The first element of the line just drawn from `remembered`: re-flowing
// the line may have merged that element away (a lone page-break line stays
// as it was).
NodeRef start_of_drawn_line(Editor& ed, NodeRef remembered);
// Draw the cursor's line on CursorRow and the lines after it on the rows
// below (a page end takes a separator row), counting LineNumber, until the
// bottom row is drawn or the document ends. The cursor is left on the last
// line drawn. Returns the first line's start as start_of_drawn_line.
NodeRef draw_lines_down(Editor& ed);

}  // namespace quillora
