// Storing an edited word back into the chain, with the separator that ended
// the editing.
#pragma once

#include "platform/key_codes.hpp"
#include "store/editor.hpp"

namespace quillora {

// Put EditLine back into the chain and apply the separator key that ended
// the editing. An extended key (a negative Key) is left for the caller
// to run. False when memory ran out: the typed characters are dropped and
// the cursor is back at start_col, the start of the element it was on.
bool store_edited_word(Editor& ed, int position, int start_col, bool at_start, bool after_word,
                       Key ending_key);

}  // namespace quillora
