// The hyphen prompt: the user slides a hyphen over the last columns of a
// line to split a word that does not fit between the margins.
#pragma once

#include <string_view>

#include "layout/line_reflow.hpp"
#include "store/editor.hpp"

namespace quillora {

// Shows the hyphen at the right margin over a word of `length` characters
// ending at cursor.col, and lets the user move it. Returns the split index:
// how many characters go before the hyphen.
int hyphen_prompt(Editor& ed, int length);
// The hyphen question of a re-flow: `row` (the line as far as the right
// margin) is drawn on the cursor's row and the user places the hyphen,
// starting from the request's word end. Returns how many of the word's
// characters go before the hyphen.
int ask_hyphen_position(Editor& ed, const HyphenRequest& request, std::string_view row);

}  // namespace quillora
