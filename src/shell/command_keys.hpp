// Keys to commands: extended keys by scan code, character keys by code.
// Both take the main loop's pending count and return its new value.
#pragma once

#include "store/editor.hpp"

namespace quillora {

int dispatch_extended_key(Editor& ed, int count, int scan_code);
int handle_character(Editor& ed, int count, int ch);
// The insert editor on the word at the cursor, then the command key that
// ended it.
void edit_word(Editor& ed, int started_by_character);

}  // namespace quillora
