// The end of building a benchmark's document in the store: the window is
// opened and drawn from the top, as after a load, so that every command
// timed starts from what a user would see.
#pragma once

#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "platform/window.hpp"
#include "store/chain.hpp"

namespace quillora {

inline void show_built_document(Editor& ed) {
  ed.LoadingFlag = false;
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
  redraw_menu(ed);
  go_to_top(ed);
  redisplay(ed);
}

}  // namespace quillora
