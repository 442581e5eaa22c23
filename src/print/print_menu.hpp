// The print menu.
#pragma once

#include "document/editor.hpp"

namespace quillora {

void print_command(Editor& ed);

}  // namespace quillora
