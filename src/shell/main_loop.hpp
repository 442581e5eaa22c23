// The main loop: one key a turn, handed to the typing or command code,
// until the quit command ends the program.
#pragma once

#include <string_view>

#include "shell/session.hpp"
#include "store/editor.hpp"

namespace quillora {

void main_loop(Session& session, std::string_view command_tail);
// The loop's entry: the empty document, the title screen and the start-up
// load, up to the first turn.
void begin_main_loop(Editor& ed, std::string_view command_tail);
// One turn of the loop; false when the program is to end.
bool main_loop_turn(Session& session);
// Store the word typed at the end of the document as one Word.
void store_pending_word(Editor& ed);

}  // namespace quillora
