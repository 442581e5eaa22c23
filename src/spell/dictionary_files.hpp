// Where a dictionary and the user's own word list are found.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillora {

// The dictionary's name ("en_GB"): the one chosen, else the language of
// the locale (LC_ALL, else LANG: "de_DE.UTF-8" gives "de_DE"), else en_US.
std::string dictionary_name(const std::optional<std::string>& chosen);

// The directories of $DICPATH (separated by ':'), then /usr/share/hunspell.
std::vector<std::string> dictionary_directories();

struct DictionaryFiles {
  std::string aff;
  std::string dic;
};
// NAME.aff and NAME.dic from the first directory that holds both.
std::optional<DictionaryFiles> find_dictionary(const std::string& name,
                                               const std::vector<std::string>& directories);

// $XDG_CONFIG_HOME/quillora/words, else ~/.config/quillora/words; empty
// when neither variable is set.
std::string personal_words_path();

}  // namespace quillora
