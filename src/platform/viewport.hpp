// Which part of the 80 x 25 screen a smaller terminal shows.
#pragma once

namespace quillora {

// The first row (or column) shown when only `shown` of `total` fit: the
// old origin, moved just enough to bring `cursor` into view. A cursor off
// the screen leaves the origin where it was.
int follow_cursor(int origin, int cursor, int shown, int total);

}  // namespace quillora
