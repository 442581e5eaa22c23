#include "spell/chain_words.hpp"

#include "spell/spell_words.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool is_unseen(const Editor& ed, NodeRef n) {
  return piece_of(ed, n) == Piece::Unseen;
}

// The run that holds Word element n, and where n's text begins in it. A
// run may be more than one Word: a word cut at the margin, or two Words
// that a re-flow left side by side when it took the cut between them away.
struct Run {
  std::string text;
  std::size_t base = 0;
  bool too_long = false;
};

// The first Word of n's run: back over each Word that n's text goes on
// from, directly or across a hyphen break or cut.
NodeRef run_start(const Editor& ed, NodeRef n, std::size_t& before) {
  for (;;) {
    NodeRef back = prev_node(ed, n);
    if (is_unseen(ed, back)) back = prev_node(ed, back);
    if (piece_of(ed, back) != Piece::Word) return n;
    n = back;
    before += node_text(ed, n).size();
    if (before > LongestCheckedRun) return NoNode;
  }
}

// Most words stand alone: their run is their own text, read in place.
bool stands_alone(const Editor& ed, NodeRef n) {
  auto joins = [&ed](NodeRef m) {
    Piece kind = piece_of(ed, m);
    return kind == Piece::Unseen || kind == Piece::Word;
  };
  return !joins(prev_node(ed, n)) && !joins(next_node(ed, n));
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
  Run joined;
  std::string_view run = node_text(ed, n);
  if (!stands_alone(ed, n)) {
    joined = run_holding(ed, n);
    if (joined.too_long) return std::nullopt;
    run = joined.text;
  }
  std::size_t begin = joined.base + static_cast<std::size_t>(from);
  std::size_t end = joined.base + node_text(ed, n).size();
  WordScanner scanner(run);
  while (auto span = scanner.next()) {
    if (span->start < begin) continue;
    if (span->start >= end) break;
    ++checked;
    std::string_view word = run.substr(span->start, span->length);
    if (!speller.is_correct(word)) {
      return Misspelling{TextPlace{n, static_cast<int>(span->start - joined.base)},
                         std::string(word)};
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
