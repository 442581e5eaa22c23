// The questions of find and replace in the menu area: the search and
// replacement texts, and the yes/no questions.
#pragma once

#include "search/search_texts.hpp"
#include "store/editor.hpp"

namespace quillora {

enum class TextPrompt { Backward, Forward, Replacement };

enum class Entered {
  New,          // a new text is kept
  Cancelled,    // Esc, or Enter with nothing typed and nothing kept
  Kept,         // Enter with nothing typed: the kept search text again
  OutOfMemory,  // no room in the pool for the text: the user has been told
};

// Reads a search text (kept as the texts' find) or a replacement text (kept
// as their replacement; Enter alone makes it empty, Esc forgets it).
Entered enter_search_text(Editor& ed, SearchTexts& texts, TextPrompt kind);

enum class Answer { Yes, No, Escape };

// Asks `question` at row 1, column 10 of the menu area, the cursor on its
// last character (the answer Enter gives); other keys are ignored.
Answer ask(Editor& ed, std::string_view question, Answer on_enter);

}  // namespace quillora
