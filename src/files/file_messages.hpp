// Messages of the file commands in the menu window, and the keys that
// answer them.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Writes the text at the menu window's cursor and puts the hardware
// cursor after it.
void show_message(Editor& ed, const char* text);
// Reads keys until Enter (true) or Esc (false); LastKey holds the key.
bool wait_enter_or_esc(Editor& ed);

}  // namespace quillora
