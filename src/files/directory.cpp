#include "files/directory.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void directory_command(Editor&) {}

}  // namespace quillora
