#include "help/quit.hpp"

namespace quillora {

// Until the questions are built, Alt-Q ends the program.
int quit_command(Editor&) { return 1; }

}  // namespace quillora
