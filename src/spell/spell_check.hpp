// F7: the spelling checked from the cursor to the end of the document. Each
// misspelled word is shown in reverse video with the suggestions in the
// menu area; the user picks one, adds the word to the personal list,
// ignores it until the program ends, or stops.
#pragma once

#include "spell/spell_state.hpp"
#include "store/editor.hpp"

namespace quillora {

void spell_check_command(Editor& ed, SpellState& state);

}  // namespace quillora
