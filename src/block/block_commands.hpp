// Block commands: mark, copy to a block file, delete, move.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void block_command(Editor& ed);

}  // namespace quillora
