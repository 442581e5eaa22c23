// Every misspelled word of a document with the line of the file it stands
// on, for `quillora --spell FILE`.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "spell/speller.hpp"
#include "store/editor.hpp"

namespace quillora {

// Calls `report` with each misspelled word (the document's text) and its
// line, counted from 1 the way the file counts them; gives how many there
// were. The document is as loaded: no line has been re-flowed.
std::size_t list_misspellings(
    const Editor& ed, Speller& speller,
    const std::function<void(std::size_t line, std::string_view word)>& report);

}  // namespace quillora
