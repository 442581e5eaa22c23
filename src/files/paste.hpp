// Text pasted in the terminal, inserted exactly at the cursor as one piece
// the way Load reads a file: words, blanks, tabs and line ends, nothing
// typed key by key, so no prompt can take part of it.
#pragma once

#include <string>

#include "store/editor.hpp"

namespace quillora {

// UTF-8 whose characters code page 437 all has becomes those characters;
// any other text goes in byte for byte. Text with a NUL byte is refused
// with the error beep, as a file holding one is.
void paste_text(Editor& ed, std::string text);

}  // namespace quillora
