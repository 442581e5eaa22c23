// A blank, a tab or a hard return stored at the cursor, with the screen
// update each one needs.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void enter_blank(Editor& ed);
void enter_tab(Editor& ed);
void enter_return(Editor& ed);

}  // namespace quillora
