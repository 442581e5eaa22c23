// The one way the program reads keys. Every key wait (the main loop, the
// insert editor, prompts, menus, messages) goes through here, so background
// work (printing) goes on whatever the program waits in.
#pragma once

#include "platform/key_codes.hpp"

namespace quillora {

struct Editor;

// Runs background steps until a key is waiting (or the work is done), then
// takes the key.
Key read_key(Editor& ed);
// Runs background steps, or waits, until a key is waiting, and gives that
// key without taking it: the next read_key takes it.
Key peek_key(Editor& ed);

}  // namespace quillora
