// The menu area while a misspelled word is shown: the suggestions numbered
// 1 to 8, then what else may be done.
#pragma once

#include <string>
#include <vector>

#include "store/editor.hpp"

namespace quillora {

inline constexpr std::size_t MostSuggestions = 8;

void show_spell_menu(Editor& ed, const std::vector<std::string>& suggestions);

}  // namespace quillora
