// Alt-H and F1: the pages of the help file on the whole screen, an index
// from which the user picks a topic by its number.
#pragma once

#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

// The help command: the index until Esc, or Enter with no number; then
// the document's screen as it was.
void show_help(Editor& ed);
// Shows the topic of that number from the open help file, then waits for
// any key. A number that names no topic shows nothing.
void show_help_topic(Editor& ed, TextReader& help_file, int topic);

}  // namespace quillora
