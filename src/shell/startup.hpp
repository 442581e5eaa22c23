// Start-up: display and colours, the title screen, and the run of the
// main loop to the end of the program.
#pragma once

#include <string_view>

#include "shell/session.hpp"
#include "store/editor.hpp"

namespace quillora {

// Display type, video mode and colours (from "COLOR.FIL" on a colour display).
void choose_colours(Editor& ed);
void show_title_screen(Editor& ed);
// The menu area, the colours and the head node, before the main loop;
// false when the pool can't hold the head node.
bool prepare_program(Editor& ed);
// Everything from the colours to the display reset at the end. The command
// tail is the text after the program's name. Returns the exit status.
int run_program(Session& session, std::string_view command_tail);

}  // namespace quillora
