// The menu area below the text: main menu, mode indicator, free memory and
// status line, prompts, and the out-of-memory message.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Row of the menu window's interior that holds the mode, memory and status.
inline constexpr int StatusRow = 2;

// From now on the store's reports (free memory, out of memory) show in the
// menu area.
void attach_menu_area(Editor& ed);

void draw_main_menu(Editor& ed);
void toggle_insert_mode(Editor& ed);
void redraw_menu(Editor& ed);
// check: correct the line and page counters and keep the cursor in the
// window first.
void show_status(Editor& ed, bool check);
void show_free_memory(Editor& ed);
void open_prompt(Editor& ed);

}  // namespace quillora
