// Replacing the match at the cursor: the elements it covers give way to
// new ones built from the replacement text.
#pragma once

#include <cstddef>
#include <string_view>

#include "search/text_places.hpp"
#include "store/editor.hpp"

namespace quillora {

// Replaces the `length` characters of the match at the cursor. The word
// the match begins in keeps its characters before the match, the word it
// ends in those after it (with the part after a hyphen break, which joins
// it); every blank of the replacement becomes a Blank between Words. A
// Word longer than a Word may hold goes on past a cut, as a long word read
// from a file does.
//
// Either the whole replacement is made or, when the pool runs out, none of
// it: the user has been told. Made: the cursor stands where the replacement
// begins and `after` is the place just after the replacement text.
enum class Replaced {
  Refused,   // no room in the pool
  InWord,    // the word the match lay in took its new text in place
  Rebuilt,   // new elements took the place of those the match covered
};
Replaced replace_match(Editor& ed, std::size_t length, std::string_view replacement,
                       TextPlace& after);

}  // namespace quillora
