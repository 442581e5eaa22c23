// The document's words as spelling reads them. A word goes on across a
// hyphen break or a cut, so the text between two separators (a run) is
// read whole, whichever of its elements a walk stands in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "search/text_places.hpp"
#include "spell/speller.hpp"
#include "store/editor.hpp"

namespace quillora {

// A run longer than this is no prose (a long address, encoded data): its
// words are not checked.
inline constexpr std::size_t LongestCheckedRun = 256;

struct Misspelling {
  TextPlace place;   // the word's first character
  std::string word;  // as the document holds it
};

// Checks the words that begin in Word element n at offset `from` or after
// it, in order, up to the first misspelled one. `checked` counts each word
// looked at.
std::optional<Misspelling> misspelling_in(const Editor& ed, Speller& speller, NodeRef n, int from,
                                          std::size_t& checked);

// The first misspelled word that begins at `from` or after it.
std::optional<Misspelling> next_misspelling(const Editor& ed, Speller& speller, TextPlace from,
                                            std::size_t& checked);

}  // namespace quillora
