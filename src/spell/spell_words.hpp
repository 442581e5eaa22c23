// Which parts of a run of text without blanks are words to check: letters,
// with apostrophes inside words ("don't"). Numbers, words joined to digits
// ("3rd", "mp3"), web addresses and e-mail addresses are passed over.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quillora {

// A word within the run: its first byte and its length in bytes.
struct WordSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const WordSpan&) const = default;
};

// The words of `run`, a document's text between two separators (a word
// split by a hyphen break or cut is one run), in order.
std::vector<WordSpan> words_to_check(std::string_view run);

}  // namespace quillora
