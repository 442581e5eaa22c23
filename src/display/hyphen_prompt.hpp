// The hyphen prompt: the user slides a hyphen over the last columns of a
// line to split a word that does not fit between the margins.
#pragma once

#include <string>
#include <string_view>

#include "layout/line_reflow.hpp"
#include "store/editor.hpp"

namespace quillora {

// Shows the hyphen at the right margin, lets the user move it, and cuts
// EditLine to the part before it (the whole word stays in WorkLine).
// Returns the split index.
int hyphen_prompt(Editor& ed, int length);
// Everything of the word in WorkLine after the split.
std::string rest_of_word(const Editor& ed, int split);
// The hyphen question of a re-flow: `row` (the line as far as the right
// margin) is drawn on the cursor's row and the user places the hyphen,
// starting from the request's word end. Returns how many of the word's
// characters go before the hyphen.
int ask_hyphen_position(Editor& ed, const HyphenRequest& request, std::string_view row);

}  // namespace quillora
