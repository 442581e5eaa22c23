// A hunspell dictionary: the one place that sees the library. Words go in
// and come out in the dictionary's own encoding (see encoding()).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillora {

class HunspellDictionary {
 public:
  // The dictionary of the two files, or nothing when either can't be read.
  static std::unique_ptr<HunspellDictionary> open(const std::string& aff_path,
                                                  const std::string& dic_path);
  ~HunspellDictionary();
  HunspellDictionary(const HunspellDictionary&) = delete;
  HunspellDictionary& operator=(const HunspellDictionary&) = delete;

  bool knows(const std::string& word);
  std::vector<std::string> suggestions(const std::string& word);
  // Known from now on, for as long as the dictionary is open.
  void add(const std::string& word);
  // The character set the dictionary's files name ("UTF-8", "ISO8859-1").
  std::string encoding() const;

 private:
  struct Library;
  explicit HunspellDictionary(std::unique_ptr<Library> library);
  std::unique_ptr<Library> library_;
};

}  // namespace quillora
