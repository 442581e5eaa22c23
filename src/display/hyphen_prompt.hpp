// The hyphen prompt: the user slides a hyphen over the last columns of a
// line to split a word that does not fit between the margins.
#pragma once

#include <string>

#include "display/render_line.hpp"
#include "store/editor.hpp"

namespace quillora {

// Shows the hyphen at the right margin, lets the user move it, and cuts
// EditLine to the part before it (the whole word stays in WorkLine).
// Returns the split index.
int hyphen_prompt(Editor& ed, int length);
// Everything of the word in WorkLine after the split.
std::string rest_of_word(const Editor& ed, int split);
// The word at CurrentNode (its text also in EditLine) is split around a
// hyphen break where the user puts it; CurrentNode ends on the last part.
// Without the memory for the parts the word stays whole and CurrentNode
// goes to the node after it. True when the word was split.
bool ask_hyphen_position(Editor& ed, int length, RenderMode mode);

}  // namespace quillora
