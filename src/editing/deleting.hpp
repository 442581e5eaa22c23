// Backspace and Del inside the document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void backspace_key(Editor& ed, int offset, int ch);
void delete_key(Editor& ed, int position);
void join_across_separator(Editor& ed);

}  // namespace quillora
