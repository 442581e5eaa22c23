// Re-flowing and drawing the screen line that holds the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

enum class RenderMode {
  Show,   // re-flow and draw the cursor's line
  Print,  // re-flow, row image into WorkLine, cursor on the line's end
  Quiet,  // re-flow only: long words are cut at the margin, nothing asked or drawn
};

void render_line(Editor& ed, RenderMode mode);

}  // namespace quillora
