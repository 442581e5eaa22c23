// Keys to commands: extended keys by scan code, character keys by code.
// Both take the main loop's pending count and return its new value.
#pragma once

#include "shell/session.hpp"

namespace quillora {

// What a key leaves for the main loop.
struct KeyResult {
  int count = 0;              // the new pending count
  bool ends_program = false;  // the quit command ended the program
};

KeyResult dispatch_extended_key(Session& session, int count, Scan scan_code);
KeyResult handle_character(Session& session, int count, Key ch);
// The insert editor on the word at the cursor, then the command key that
// ended it, whatever that key is (Alt-Q included).
KeyResult edit_word(Session& session, int count, int started_by_character);

}  // namespace quillora
