// A word typed past the right margin is split at a hyphen the user places.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Typing pushed the cursor past the right margin: the first part of the
// word in EditLine is stored with a hyphen break, the rest stays in
// EditLine on the next line. Returns the rest's length.
int hyphenate_typed_word(Editor& ed, int length);

}  // namespace quillora
