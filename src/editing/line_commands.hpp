// Commands that cut or end lines and pages.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Ctrl-End: delete from the cursor to the end of the line.
void delete_to_line_end(Editor& ed);
// Alt-N: start a new page at the cursor.
void new_page(Editor& ed);

}  // namespace quillora
