#include "spell/spell_listing.hpp"

#include "spell/chain_words.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The elements that stand at the end of a line of the file: a loaded
// document's soft and hyphen breaks were written as line ends.
bool ends_file_line(const Editor& ed, NodeRef n) {
  return is_hard_return(ed, n) || is_soft_break(ed, n) || is_hyphen_break(ed, n);
}

}  // namespace

std::size_t list_misspellings(
    const Editor& ed, Speller& speller,
    const std::function<void(std::size_t line, std::string_view word)>& report) {
  std::size_t line = 1, found = 0, checked = 0;
  for (NodeRef n = next_node(ed, ed.doc.head); n != NoNode && !is_end_mark(ed, n);
       n = next_node(ed, n)) {
    if (!is_word(ed, n)) {
      if (ends_file_line(ed, n)) ++line;
      continue;
    }
    for (int from = 0;;) {
      auto misspelled = misspelling_in(ed, speller, n, from, checked);
      if (!misspelled) break;
      report(line, misspelled->word);
      ++found;
      from = misspelled->place.offset + 1;
    }
  }
  return found;
}

}  // namespace quillora
