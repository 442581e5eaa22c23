// Alt-B: mark a block with the cursor, then copy it to a block file,
// delete it, or move it (copy, then delete).
#pragma once

#include "store/editor.hpp"

namespace quillora {

void block_command(Editor& ed);

}  // namespace quillora
