// The hyphen prompt: the user slides a hyphen over the last columns of a
// line to split a word that does not fit between the margins.
#pragma once

#include "document/editor.hpp"

namespace quillora {

// The word in EditLine (already out of the chain) is split around a
// hyphen break after CurrentNode; CurrentNode ends on the last part.
void ask_hyphen_position(Editor& ed, int length, int mode);
// Typing pushed the cursor past the right margin: the first part of the
// word in EditLine is stored with a hyphen break, the rest stays in
// EditLine on the next line. Returns the rest's length.
int hyphenate_typed_word(Editor& ed, int length);

}  // namespace quillora
