// One line of the document laid out for the printer.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Re-flows the line at the cursor as the window would and puts its row
// (LeftMargin blanks and the text, "-" after a hyphen break) in WorkLine;
// the cursor ends on the line's break. A word that passes the right margin
// is hyphenated where the user says, the line shown alone on row 12.
void lay_out_printed_line(Editor& ed);

}  // namespace quillora
