// A document's words in a dictionary's character set, and the dictionary's
// suggestions back in the document's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillora {

class DictionaryEncoding {
 public:
  // `name` as the dictionary gives it: "UTF-8", "ISO8859-1", "KOI8-R" ...
  explicit DictionaryEncoding(const std::string& name);
  ~DictionaryEncoding();
  DictionaryEncoding(const DictionaryEncoding&) = delete;
  DictionaryEncoding& operator=(const DictionaryEncoding&) = delete;

  // Nothing when a character of the word has no place in the dictionary's
  // set: no word of the dictionary holds it.
  std::optional<std::string> to_dictionary(std::string_view word) const;
  // The same for a word given in UTF-8 (the user's word list).
  std::optional<std::string> utf8_to_dictionary(std::string_view word) const;
  // Nothing when the text has a character the document can't hold.
  std::optional<std::string> from_dictionary(std::string_view text) const;

 private:
  // Conversions through iconv; none when the dictionary is UTF-8 already.
  void* to_ = nullptr;
  void* from_ = nullptr;
};

}  // namespace quillora
