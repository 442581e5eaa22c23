// Where a line stands on the screen and in the pages as a search passes
// from line to line: its text window row and its line and page number,
// counted the way the window draws them (a page that ends after its last
// line takes a separator row; a page break alone on its line is that row).
#pragma once

#include "store/editor.hpp"

namespace quillora {

struct LinePlace {
  int row = 0;
  int line = 1;
  int page = 1;
  // The line just left above was a page break alone on its line (the
  // separator row): the next step up counts its line in the page afresh.
  bool after_separator = false;
};

LinePlace line_place_of_cursor(const Editor& ed);
// The line break (or the head node) after which n's line begins.
NodeRef line_break_before(const Editor& ed, NodeRef n);
// Down past `line_end`, the break that ends the line.
void step_down(const Editor& ed, LinePlace& p, NodeRef line_end);
// Up past `line_end`, the break that ends the line above.
void step_up(Editor& ed, LinePlace& p, NodeRef line_end);
// A page break alone on its line: the window shows it as the separator row
// and the cursor never rests on it.
bool is_lone_page_break(const Editor& ed, NodeRef n);

}  // namespace quillora
