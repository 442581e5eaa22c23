/*
 * Answers whether a word is right from three sources: verdicts already given, the dictionary, and
 * the personal list fed into it at construction. Words arrive as document text and are converted
 * to the dictionary's encoding before each look-up, while the personal list is kept as UTF-8.
 * Verdicts are stored under the document's own bytes, so ignoring a word only has to overwrite its
 * verdict.
 */
#include "spell/speller.hpp"

#include <algorithm>

#include "platform/small_file.hpp"
#include "spell/document_text.hpp"

namespace quillora {
namespace {

// The lines of a word list, without their line ends.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into `text`, whose bytes must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    // A last line without a line end has `end` at the size, and one more would step past the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

// The encoding is asked of the member, as the parameter is already moved from; this relies on
// dictionary_ being declared before encoding_, and on a dictionary that isn't null.
Speller::Speller(std::unique_ptr<HunspellDictionary> dictionary, std::string personal_path)
    : dictionary_(std::move(dictionary)),
      encoding_(dictionary_->encoding()),
      personal_path_(std::move(personal_path)) {
  load_personal_words();
}

void Speller::load_personal_words() {
  if (personal_path_.empty()) return;
  SmallFile list = read_small_file(personal_path_);
  for (std::string_view line : lines_of(list.bytes)) {
    if (auto word = encoding_.utf8_to_dictionary(line)) dictionary_->add(*word);
  }
}

bool Speller::is_correct(std::string_view word) {
  if (auto known = verdicts_.find(word); known != verdicts_.end()) return known->second;
  auto converted = encoding_.to_dictionary(word);
  // A word the dictionary's encoding can't express counts as misspelled.
  bool correct = converted && dictionary_->knows(*converted);
  verdicts_.emplace(std::string(word), correct);
  return correct;
}

std::vector<std::string> Speller::suggestions(std::string_view word, std::size_t most) {
  std::vector<std::string> found;
  auto converted = encoding_.to_dictionary(word);
  if (!converted) return found;
  for (const std::string& suggestion : dictionary_->suggestions(*converted)) {
    auto text = encoding_.from_dictionary(suggestion);
    // Suggestions that differ in the dictionary may come out as the same document text; only the
    // first is kept.
    if (!text || text->empty() || std::ranges::find(found, *text) != found.end()) continue;
    found.push_back(std::move(*text));
    if (found.size() == most) break;
  }
  return found;
}

void Speller::ignore_all(std::string_view word) {
  // The word usually has a false verdict by now, which a plain emplace would leave standing.
  verdicts_.insert_or_assign(std::string(word), true);
}

bool Speller::add(std::string_view word) {
  ignore_all(word);
  auto converted = encoding_.to_dictionary(word);
  if (converted) dictionary_->add(*converted);
  if (personal_path_.empty()) return false;
  // The list as it is now: another program may have changed it.
  SmallFile list = read_small_file(personal_path_);
  // Going on would replace a list that exists but couldn't be read with this single word.
  if (list.state == SmallFile::State::Unreadable) return false;
  std::string bytes = std::move(list.bytes);
  // Without this, adding "bar" after an unended "foo" would store "foobar".
  if (!bytes.empty() && !bytes.ends_with('\n')) bytes += '\n';
  bytes += document_text_to_utf8(word) + "\n";
  return write_small_file(personal_path_, bytes, list.state == SmallFile::State::Missing);
}

}  // namespace quillora
