/*
 * Finds and opens the dictionary on the first call and hands out the same speller afterwards,
 * still owned by the state.
 */
#include "spell/spell_state.hpp"

#include "spell/dictionary_files.hpp"

namespace quillora {

Speller* ready_speller(SpellState& state, std::string& why) {
  if (state.speller) return state.speller.get();
  std::string name = dictionary_name(state.dictionary);
  auto files = find_dictionary(name, dictionary_directories());
  std::unique_ptr<HunspellDictionary> dictionary;
  if (files) dictionary = HunspellDictionary::open(files->aff, files->dic);
  // No files found and files that fail to open end alike; the state stays empty, so the next call
  // searches again.
  if (!dictionary) {
    why = "No " + name + " dictionary in $DICPATH or /usr/share/hunspell";
    return nullptr;
  }
  state.speller = std::make_unique<Speller>(std::move(dictionary), personal_words_path());
  return state.speller.get();
}

}  // namespace quillora
