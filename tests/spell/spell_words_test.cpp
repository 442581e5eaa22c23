// What counts as a word to check in a run of text between separators.
#include "spell/spell_words.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillora {
namespace {

std::vector<std::string> words_of(const std::string& run) {
  std::vector<std::string> words;
  WordScanner scanner(run);
  while (auto span = scanner.next()) words.push_back(run.substr(span->start, span->length));
  return words;
}

TEST(SpellWords, LettersWithApostrophesInsideWords) {
  struct Case {
    std::string run;
    std::vector<std::string> words;
  };
  const std::vector<Case> cases = {
      {"don't", {"don't"}},
      {"'quoted'", {"quoted"}},
      {"dogs'", {"dogs"}},
      {"rock'n'roll", {"rock'n'roll"}},
      {"end.", {"end"}},
      {"(well-known),", {"well", "known"}},
      {"and/or", {"and", "or"}},
      // Code page 437: é is 0x82, ß 0xE1; ± (0xF1) is no letter.
      {"caf\x82", {"caf\x82"}},
      {"Stra\xE1"
       "e\xF1x",
       {"Stra\xE1"
        "e",
        "x"}},
      // Numbers, and words joined to digits.
      {"1,000", {}},
      {"3rd", {}},
      {"mp3", {}},
      {"A4-sized", {"sized"}},
      // Addresses.
      {"http://wrold.example/pgae", {}},
      {"www.wrold.org", {}},
      {"<someone@wrold.example>", {}},
      {"@handle", {"handle"}},
      {"--", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(words_of(c.run), c.words) << c.run;
}

}  // namespace
}  // namespace quillora
