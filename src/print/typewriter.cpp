#include "print/typewriter.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void typewriter_command(Editor&) {}

}  // namespace quillora
