// Changes to the word being edited in EditLine.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// edit_line_op operations.
inline constexpr int OpenGap = 1;
inline constexpr int RemoveBefore = 2;
inline constexpr int RemoveAt = 3;
inline constexpr int DropFront = 4;

int edit_line_op(Editor& ed, int position, int operation);

}  // namespace quillora
