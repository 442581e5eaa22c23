// Keys to commands: extended keys by scan code, character keys by code.
// Both take the main loop's pending count and return its new value.
#pragma once

#include "document/editor.hpp"

namespace quillora {

int dispatch_extended_key(Editor& ed, int count, int scan_code);
int handle_character(Editor& ed, int count, int ch);

}  // namespace quillora
