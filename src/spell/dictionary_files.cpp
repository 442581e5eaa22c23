/*
 * Works out, from the environment and the user's choice, which dictionary is wanted, where to look
 * for it and where the personal word list lies. The name and the directories are found separately
 * and meet in find_dictionary, which only tests that files can be read and opens none.
 */
#include "spell/dictionary_files.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace quillora {
namespace {

// A variable that is not set and one set to nothing look the same to the callers.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// "de_DE.UTF-8@euro" -> "de_DE"; the C and POSIX locales name no language.
std::string language_of(const std::string& locale) {
  std::string language = locale.substr(0, locale.find_first_of(".@"));
  return language == "C" || language == "POSIX" ? std::string() : language;
}

bool readable(const std::string& path) {
  return access(path.c_str(), R_OK) == 0;
}

}  // namespace

// A chosen name is taken as it is, even when empty. A locale that names no language is passed
// over: LC_ALL "C" with LANG "de_DE.UTF-8" gives "de_DE".
std::string dictionary_name(const std::optional<std::string>& chosen) {
  if (chosen) return *chosen;
  for (const char* variable : {"LC_ALL", "LANG"}) {
    std::string language = language_of(environment(variable));
    if (!language.empty()) return language;
  }
  return "en_US";
}

std::vector<std::string> dictionary_directories() {
  std::vector<std::string> directories;
  std::string path = environment("DICPATH");
  for (std::size_t start = 0; start <= path.size();) {
    // The last piece has no ':' after it and ends with the string. Empty pieces are dropped:
    // "a::b" gives a and b.
    std::size_t end = std::min(path.find(':', start), path.size());
    if (end > start) directories.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  directories.push_back("/usr/share/hunspell");
  return directories;
}

std::optional<DictionaryFiles> find_dictionary(const std::string& name,
                                               const std::vector<std::string>& directories) {
  // A name is a file name, not a way out of the directory.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  for (const std::string& directory : directories) {
    DictionaryFiles files{directory + "/" + name + ".aff", directory + "/" + name + ".dic"};
    // Both files must come from one directory; an .aff here and a .dic further on do not make a
    // pair.
    if (readable(files.aff) && readable(files.dic)) return files;
  }
  return std::nullopt;
}

std::string personal_words_path() {
  std::string config = environment("XDG_CONFIG_HOME");
  if (config.empty()) {
    std::string home = environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/quillora/words";
}

}  // namespace quillora
