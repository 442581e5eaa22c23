// The directory listing.
#pragma once

#include "document/editor.hpp"

namespace quillora {

void directory_command(Editor& ed);

}  // namespace quillora
