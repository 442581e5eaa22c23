// Questions about where the cursor stands, asked by the movement commands.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// The cursor is on line 1 of page 1: nothing lies above it.
bool at_document_top(const Editor& ed);
// The current node is the document's first element.
bool on_first_element(const Editor& ed);
// The current node comes right after a page break.
bool follows_page_break(const Editor& ed);
// A page break that a move up passes over: one with a text before it.
bool page_break_after_text(const Editor& ed, NodeRef n);

}  // namespace quillora
