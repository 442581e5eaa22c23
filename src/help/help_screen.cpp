#include "help/help_screen.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void show_help(Editor&) {}

}  // namespace quillora
