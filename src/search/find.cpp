#include "search/find.hpp"

namespace quillora {

// Not built yet: the key reaches this command and nothing happens.
void find_command(Editor&) {}

}  // namespace quillora
