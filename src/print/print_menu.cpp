#include "print/print_menu.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void print_command(Editor&) {}

}  // namespace quillora
