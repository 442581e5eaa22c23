// Find and replace.
#pragma once

#include "document/editor.hpp"

namespace quillora {

void find_command(Editor& ed);

}  // namespace quillora
