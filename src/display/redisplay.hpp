// Alt-R: the whole text window drawn again around the cursor's line.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void redisplay(Editor& ed);
// Walk up to the line that belongs on row 0, counting separator rows at
// page ends. True when the cursor ends above the window (on the last line
// of the page before, whose separator holds row 0).
bool walk_to_top_row(Editor& ed);

}  // namespace quillora
