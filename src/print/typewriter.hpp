// Typewriter mode: the keyboard as a direct line to the printer, with no
// document, spool or page layout between. Special print codes are typed as
// decimal numbers and sent as one byte; typed lines are sent whole at Enter.
// Everything typed in one use of the mode is one printer job.
#pragma once

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

void typewriter_command(Editor& ed, PrintState& print);

}  // namespace quillora
