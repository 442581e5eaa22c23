// Help pages from the help file.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void show_help(Editor& ed);

}  // namespace quillora
