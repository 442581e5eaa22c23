/*
 * Wraps the hunspell library behind a class whose header does not need the library's own. A
 * dictionary is made through open, which tests both files first, and owns its library object until
 * it is destroyed. Words are passed on as they come, so the caller converts them to encoding()
 * beforehand.
 */
#include "spell/hunspell_dictionary.hpp"

#include <unistd.h>

#include <hunspell.hxx>

namespace quillora {

struct HunspellDictionary::Library {
  Library(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
  Hunspell hunspell;
};

std::unique_ptr<HunspellDictionary> HunspellDictionary::open(const std::string& aff_path,
                                                             const std::string& dic_path) {
  // The library reports no failure to read its files: it would check
  // against an empty dictionary.
  if (access(aff_path.c_str(), R_OK) != 0 || access(dic_path.c_str(), R_OK) != 0) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<HunspellDictionary>(
      new HunspellDictionary(std::make_unique<Library>(aff_path, dic_path)));
}

HunspellDictionary::HunspellDictionary(std::unique_ptr<Library> library)
    : library_(std::move(library)) {}
// Defined here because unique_ptr needs the whole of Library to delete it, and the header only
// declares that type.
HunspellDictionary::~HunspellDictionary() = default;

bool HunspellDictionary::knows(const std::string& word) {
  return library_->hunspell.spell(word);
}

std::vector<std::string> HunspellDictionary::suggestions(const std::string& word) {
  return library_->hunspell.suggest(word);
}

void HunspellDictionary::add(const std::string& word) {
  library_->hunspell.add(word);
}

std::string HunspellDictionary::encoding() const {
  return library_->hunspell.get_dict_encoding();
}

}  // namespace quillora
