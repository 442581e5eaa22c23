#include "block/block_commands.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void block_command(Editor&) {}

}  // namespace quillora
