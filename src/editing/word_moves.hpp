// Ctrl-Left and Ctrl-Right: a word at a time.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void word_right(Editor& ed);
void word_left(Editor& ed);

}  // namespace quillora
