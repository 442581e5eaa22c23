// The print menu.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void print_command(Editor& ed);

}  // namespace quillora
