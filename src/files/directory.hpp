// The directory listing.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void directory_command(Editor& ed);

}  // namespace quillora
