// The menu area below the text: main menu, mode indicator, free memory and
// status line, prompts, and the out-of-memory message.
#pragma once

#include <string_view>

#include "display/menu_places.hpp"
#include "store/editor.hpp"

namespace quillora {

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

// The characters a notice may have.
int notice_width(const Editor& ed);
// A notice in place of the main menu; the status row and the cursor in the
// text stay. redraw_menu puts the menu back.
void show_notice(Editor& ed, std::string_view text);

}  // namespace quillora
