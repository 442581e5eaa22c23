/*
 * Slides a clipped view along one axis: with 20 of 25 rows shown, origin 0 and cursor 24 give 24 -
 * 20 + 1 = 5.
 */
#include "platform/viewport.hpp"

#include <algorithm>

namespace quillora {

int follow_cursor(int origin, int cursor, int shown, int total) {
  if (shown >= total) return 0;
  if (cursor >= 0 && cursor < total) {
    if (cursor < origin) origin = cursor;
    if (cursor >= origin + shown) origin = cursor - shown + 1;
  }
  return std::clamp(origin, 0, total - std::max(shown, 1));
}

}  // namespace quillora
