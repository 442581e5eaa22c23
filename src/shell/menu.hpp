// The menu area below the text: main menu, mode indicator, free memory and
// status line, and the small drawing routines every command ends with.
#pragma once

#include "document/editor.hpp"

namespace quillora {

void draw_main_menu(Editor& ed);
void toggle_insert_mode(Editor& ed);
void redraw_menu(Editor& ed);
// check != 0: correct the line and page counters and keep the cursor in the
// window first.
void show_status(Editor& ed, int check);
void open_prompt(Editor& ed);
void draw_page_separator(Editor& ed);

}  // namespace quillora
