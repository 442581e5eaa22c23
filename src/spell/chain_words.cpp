#include "spell/chain_words.hpp"

#include "spell/spell_words.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool is_unseen(const Editor& ed, NodeRef n) {
  return piece_of(ed, n) == Piece::Unseen;
}

// The run that holds Word element n, and where n's text begins in it.
struct Run {
  std::string text;
  std::size_t base = 0;
  bool too_long = false;
};

// The first Word of n's run: back across each hyphen break or cut that a
// Word stands before.
NodeRef run_start(const Editor& ed, NodeRef n, std::size_t& before) {
  for (;;) {
    NodeRef gap = prev_node(ed, n);
    if (!is_unseen(ed, gap) || piece_of(ed, prev_node(ed, gap)) != Piece::Word) return n;
    n = prev_node(ed, gap);
    before += node_text(ed, n).size();
    if (before > LongestCheckedRun) return NoNode;
  }
}

Run run_holding(const Editor& ed, NodeRef n) {
  Run run;
  NodeRef first = run_start(ed, n, run.base);
  if (first == NoNode) return Run{{}, 0, true};
  for (NodeRef at = first;; at = next_node(ed, at)) {
    Piece kind = piece_of(ed, at);
    if (kind == Piece::Unseen) continue;
    if (kind != Piece::Word) break;
    run.text += node_text(ed, at);
    if (run.text.size() > LongestCheckedRun) return Run{{}, 0, true};
  }
  return run;
}

}  // namespace

std::optional<Misspelling> misspelling_in(const Editor& ed, Speller& speller, NodeRef n, int from,
                                          std::size_t& checked) {
  Run run = run_holding(ed, n);
  if (run.too_long) return std::nullopt;
  std::size_t begin = run.base + static_cast<std::size_t>(from);
  std::size_t end = run.base + node_text(ed, n).size();
  for (WordSpan span : words_to_check(run.text)) {
    if (span.start < begin) continue;
    if (span.start >= end) break;
    ++checked;
    std::string_view word(run.text.data() + span.start, span.length);
    if (!speller.is_correct(word)) {
      return Misspelling{TextPlace{n, static_cast<int>(span.start - run.base)}, std::string(word)};
    }
  }
  return std::nullopt;
}

std::optional<Misspelling> next_misspelling(const Editor& ed, Speller& speller, TextPlace from,
                                            std::size_t& checked) {
  int offset = from.offset;
  for (NodeRef n = from.node; n != NoNode; n = next_node(ed, n), offset = 0) {
    Piece kind = piece_of(ed, n);
    if (kind == Piece::Edge) break;
    if (kind != Piece::Word) continue;
    if (auto found = misspelling_in(ed, speller, n, offset, checked)) return found;
  }
  return std::nullopt;
}

}  // namespace quillora
