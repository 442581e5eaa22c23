// Drawing the screen line that holds the cursor, re-flowed first.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Re-flows the cursor's line, asking where a hyphen goes when a word
// passes the right margin, and draws it on the cursor's row.
void render_line(Editor& ed);

}  // namespace quillora
