#include "document/display.hpp"

#include "document/chain.hpp"

namespace quillora {

// The page check and the scrolling step arrive with the text display.
void page_check(Editor&) {}
void keep_cursor_in_window(Editor&) {}
void enter_blank(Editor& ed) { insert_node(ed, Blank); }

}  // namespace quillora
