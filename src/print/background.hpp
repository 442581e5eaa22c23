// Background printing: the print job advances one step whenever a key wait
// finds no key waiting.
#pragma once

#include "document/editor.hpp"
#include "platform/key_codes.hpp"

namespace quillora {

// Print at most one line of the running job.
void print_step(Editor& ed);
// Wait for a key, advancing the print job while none is waiting.
KeyCode wait_key_while_printing(Editor& ed);

}  // namespace quillora
