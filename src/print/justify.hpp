// Right justification of one printed line.
#pragma once

#include "store/fixed_text.hpp"

namespace quillora {

// Widens the blanks of the line, leftmost first, until it ends in column
// right_margin (right_margin + 1 characters). Only blanks from the text's
// first character on count (and none before left_margin + 5); a line that
// is long enough already, or has no blank to widen, stays as it is.
void justify_line(LineBuffer& line, int left_margin, int right_margin);

}  // namespace quillora
