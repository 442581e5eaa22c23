/*
 * Blanks the grid in one attribute; the cursor and border stay untouched.
 */
#include "platform/screen.hpp"

namespace quillora {

void Screen::clear(std::uint8_t attr) {
  for (auto& row : cells_) row.fill(Cell{' ', attr});
}

}  // namespace quillora
