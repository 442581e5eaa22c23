// The text window: screen lines re-flowed from the chain, page separator
// rows, one-row scrolling, and the line-navigation helpers.
#pragma once

#include "document/editor.hpp"

namespace quillora {

void page_check(Editor& ed);
void keep_cursor_in_window(Editor& ed);
void enter_blank(Editor& ed);

}  // namespace quillora
