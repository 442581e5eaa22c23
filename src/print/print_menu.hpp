// The Print command: the Print Action menu (the whole document, the
// cursor's page, the options page, cancel the running job).
#pragma once

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

void print_command(Editor& ed, PrintState& print);

}  // namespace quillora
