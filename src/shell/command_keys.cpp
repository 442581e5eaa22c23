#include "shell/command_keys.hpp"

namespace quillora {

// The key tables arrive with the typing and cursor commands.
int dispatch_extended_key(Editor&, int count, int) { return count; }
int handle_character(Editor&, int count, int) { return count; }

}  // namespace quillora
