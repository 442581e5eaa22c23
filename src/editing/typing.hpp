// Typing at the very end of the document: characters are echoed and counted
// and stored as one Word when the word ends.
#pragma once

#include <string>

#include "platform/tones.hpp"
#include "store/editor.hpp"

namespace quillora {

// The longest word typed: the 101st character is refused.
inline constexpr int TypedWordLimit = 100;

int append_typed_character(Editor& ed, int count, int ch);
int take_back_character(Editor& ed, int count);
// The word typed so far (its first `count` characters), taken to be stored.
std::string take_typed_word(Editor& ed, int count);
// The warning for the 101st character of a word.
void refuse_long_word(Editor& ed, Tone tone, int colour);

}  // namespace quillora
