// The match at the cursor in reverse video, followed across line ends.
#pragma once

#include <cstddef>

#include "store/editor.hpp"

namespace quillora {

// The highlight attribute: black on white.
inline constexpr std::uint8_t MatchAttribute = 0x70;

// Paints the `length` characters of the match that begins at the cursor in
// MatchAttribute (on) or in the text colour (off). A line end the match
// passes is not painted; the painting goes on at the left margin of the
// next row.
void highlight_match(Editor& ed, std::size_t length, bool on);

}  // namespace quillora
