// Alt-Q: the end of a document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// 0: stay with the present document; 1: end the program; 2: a new empty
// document has been made.
int quit_command(Editor& ed);

}  // namespace quillora
