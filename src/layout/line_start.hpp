// The start of the cursor's line: where a re-flow, a drawn line and a line
// walk begin.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// The cursor goes to the first element of its line, offset 0. A line made
// of one break is its own start, and the offset stays.
void go_to_line_start(Editor& ed);

}  // namespace quillora
