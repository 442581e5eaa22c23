// Deleting a marked block from the document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Asks "Delete Block" (or "Move Block" for a move) and, on yes, removes
// the text from the anchor up to the cursor. What is left of the anchor's
// word and of the cursor's word join into one word; the cursor stands
// where the block was. False when the user said no, or when memory for the
// joined word ran out (then nothing was removed).
bool block_delete(Editor& ed, NodeRef anchor, int anchor_offset, bool is_move);

}  // namespace quillora
