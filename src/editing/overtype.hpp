// Replace mode: a typed character takes the place of the one under the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void overtype(Editor& ed, int ch);

}  // namespace quillora
