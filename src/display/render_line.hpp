// Re-flowing and drawing the screen line that holds the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// render_line modes.
inline constexpr int ShowLine = 0;   // re-flow and draw the cursor's line
inline constexpr int PrintLine = 1;  // re-flow, row image into WorkLine, cursor on the line's end
inline constexpr int QuietLine = 2;  // re-flow only

void render_line(Editor& ed, int mode);

}  // namespace quillora
