// The insert editor: the word at the cursor is edited in EditLine, key by
// key, until a key ends the editing.
#pragma once

#include <optional>

#include "store/editor.hpp"

namespace quillora {

// How the editing ended: an extended key that ended it is handed back to
// the caller to run as the main loop runs a key it reads.
struct EditEnd {
  std::optional<Scan> command;  // its scan code, when there is one
  bool redraw_after = false;  // finish_editing is still to run after the command
};

EditEnd insert_editor(Editor& ed, int started_by_character);
// The edited line drawn again and the status shown.
void finish_editing(Editor& ed);

}  // namespace quillora
