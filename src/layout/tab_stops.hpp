// Tab stops: a tab reaches the next column whose number, counted from 1,
// is a multiple of five.
#pragma once

namespace quillora {

// The width of a tab that starts at `column`.
inline int tab_stop_width(int column) {
  int r = (column + 1) % 5;
  return r == 0 ? 5 : 5 - r;
}

}  // namespace quillora
