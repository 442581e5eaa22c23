// Find and replace.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void find_command(Editor& ed);

}  // namespace quillora
