// Find and replace.
#pragma once

#include "search/search_texts.hpp"
#include "store/editor.hpp"

namespace quillora {

// The texts are those kept from the command's last use.
void find_command(Editor& ed, SearchTexts& texts);

}  // namespace quillora
