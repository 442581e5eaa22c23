// A dictionary with what the user has taught it: the words of the personal
// list, words added to it, and words ignored until the program ends. Each
// distinct word is looked up once: a dictionary look-up is slow.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "spell/dictionary_encoding.hpp"
#include "spell/hunspell_dictionary.hpp"

namespace quillora {

class Speller {
 public:
  // `personal_path`: the user's word list (may be missing; empty: none).
  Speller(std::unique_ptr<HunspellDictionary> dictionary, std::string personal_path);

  // Words are a document's text (see document_text.hpp).
  bool is_correct(std::string_view word);
  // The dictionary's suggestions that a document can hold, at most `most`.
  std::vector<std::string> suggestions(std::string_view word, std::size_t most);
  void ignore_all(std::string_view word);
  // Added to the personal list on disk and known from now on. False when
  // the list can't be written: the list is as it was, the word is known
  // until the program ends.
  bool add(std::string_view word);

 private:
  void load_personal_words();

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unique_ptr<HunspellDictionary> dictionary_;
  DictionaryEncoding encoding_;
  std::string personal_path_;
  std::unordered_map<std::string, bool, Hash, std::equal_to<>> verdicts_;
};

}  // namespace quillora
