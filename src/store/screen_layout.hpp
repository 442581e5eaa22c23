// Where the program draws: the windows of the 80 x 25 screen and the three
// colours chosen at start-up (from COLOR.FIL on a colour display).
#pragma once

#include "platform/window.hpp"

namespace quillora {

struct ScreenLayout {
  // The whole screen.
  Window screen_window{Rect{0, 24, 0, 79}};
  // The text rows 0-19.
  Window text_window{Rect{0, 19, 0, 79}};
  // The framed menu area, interior rows 21-23.
  Window menu_window{Rect{21, 23, 2, 77}, &DoubleLine};
  // The title box at start-up (it grows from this size).
  Window title_window{Rect{8, 8, 37, 42}, &DoubleLine};

  int text_colour = 3;
  int highlight_colour = 4;
  int border_colour = 3;
};

}  // namespace quillora
