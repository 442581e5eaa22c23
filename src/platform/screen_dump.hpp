// The screen as text: what a headless run writes when it ends.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace quillora {

// One screen row as UTF-8, without trailing blanks.
std::string screen_row_text(const Screen& screen, int row);

// 25 rows of UTF-8 without trailing blanks, "cursor ROW COL on|off",
// "sounds:" with a token a sound; with attrs, 25 rows of 160 hex digits.
std::string screen_dump(const Screen& screen, const std::vector<Sound>& sounds, bool attrs);

}  // namespace quillora
