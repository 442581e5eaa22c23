// Which parts of a run of text without blanks are words to check: letters,
// with apostrophes inside words ("don't"). Numbers, words joined to digits
// ("3rd", "mp3"), web addresses and e-mail addresses are passed over.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quillora {

// A word within the run: its first byte and its length in bytes.
struct WordSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const WordSpan&) const = default;
};

// The words of `run`, a document's text between two separators (a word
// split by a hyphen break or cut is one run), one after another.
class WordScanner {
 public:
  explicit WordScanner(std::string_view run);
  // The next word, or nothing at the end of the run.
  std::optional<WordSpan> next();

 private:
  char32_t char_at(std::size_t i) const;
  std::size_t after(std::size_t i) const;
  std::size_t word_end(std::size_t i) const;
  bool touches_digit(std::size_t start, std::size_t end) const;

  std::string_view run_;
  std::size_t at_ = 0;
};

}  // namespace quillora
