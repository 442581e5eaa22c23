#include "search/text_places.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "store/chain.hpp"

namespace quillora {
namespace {

// Reads the document's characters forward from a place.
class Reader {
 public:
  Reader(const Editor& ed, TextPlace p) : ed_(ed), node_(p.node), offset_(p.offset) {}

  // The next character, folded, with whether it is a separator; false at
  // the end of the text.
  bool next(unsigned char& c, bool& separator) {
    for (;;) {
      switch (piece_of(ed_, node_)) {
        case Piece::Edge:
          return false;
        case Piece::Unseen:
          step();
          continue;
        case Piece::Separator:
          c = ' ';
          separator = true;
          step();
          return true;
        case Piece::Word:
          break;
      }
      unsigned char here = chars_of(ed_, node_)[offset_];
      if (here == 0) {
        step();
        continue;
      }
      c = FoldTable[here];
      separator = false;
      ++offset_;
      return true;
    }
  }
  TextPlace place() const { return TextPlace{node_, offset_}; }

 private:
  void step() {
    node_ = next_node(ed_, node_);
    offset_ = 0;
  }

  const Editor& ed_;
  NodeRef node_;
  int offset_;
};

bool char_matches(unsigned char wanted, unsigned char c, bool separator) {
  return separator ? wanted == ' ' : wanted == c;
}

}  // namespace

Piece piece_of_short_text(const Editor& ed, NodeRef n) {
  switch (element_kind(ed, n)) {
    case NoKind: return Piece::Edge;
    case Word: return Piece::Word;
    case HyphenBreak:
    case WordCut: return Piece::Unseen;
    default: return Piece::Separator;
  }
}

std::string folded(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(fold(static_cast<unsigned char>(c)));
  return out;
}

TextPlace settle(const Editor& ed, TextPlace p) {
  for (;;) {
    Piece kind = piece_of(ed, p.node);
    if (kind == Piece::Edge) return TextPlace{ed.doc.end_mark, 0};
    if (kind == Piece::Separator && p.offset == 0) return p;
    if (kind == Piece::Word && p.offset < text_length(ed, p.node)) return p;
    p = TextPlace{next_node(ed, p.node), 0};
  }
}

TextPlace advance(const Editor& ed, TextPlace p, std::size_t count) {
  p = settle(ed, p);
  while (count > 0 && p.node != ed.doc.end_mark) {
    // The rest of a word at once; a separator is one character.
    std::size_t rest = 1;
    if (piece_of(ed, p.node) == Piece::Word) {
      rest = static_cast<std::size_t>(text_length(ed, p.node) - p.offset);
    }
    std::size_t step = std::min(count, rest);
    p.offset += static_cast<int>(step);
    count -= step;
    p = settle(ed, p);
  }
  return p;
}

bool matches_at(const Editor& ed, TextPlace p, std::string_view pattern) {
  Reader reader(ed, p);
  unsigned char c = 0;
  bool separator = false;
  for (char wanted : pattern) {
    if (!reader.next(c, separator)) return false;
    if (!char_matches(static_cast<unsigned char>(wanted), c, separator)) return false;
  }
  return true;
}

TextPlace last_matched(const Editor& ed, TextPlace p, std::size_t length) {
  return length == 0 ? settle(ed, p) : advance(ed, p, length - 1);
}

std::string_view longest_piece(std::string_view pattern) {
  std::string_view best;
  while (!pattern.empty()) {
    std::size_t blank = pattern.find(' ');
    std::string_view run = pattern.substr(0, blank);
    if (run.size() > best.size()) best = run;
    if (blank == std::string_view::npos) break;
    pattern.remove_prefix(blank + 1);
  }
  return best;
}

bool occurs_from(const Editor& ed, TextPlace p, std::string_view piece) {
  if (piece.empty()) return true;
  // A string-matching automaton: every character is read once, and a
  // failed partial match does not hide a start inside it ("ab" in "aab").
  std::vector<std::size_t> fallback(piece.size() + 1, 0);
  for (std::size_t i = 1, k = 0; i < piece.size(); ++i) {
    while (k > 0 && piece[i] != piece[k]) k = fallback[k];
    if (piece[i] == piece[k]) ++k;
    fallback[i + 1] = k;
  }
  std::size_t state = 0;
  p = settle(ed, p);
  for (NodeRef n = p.node; n != NoNode; n = next_node(ed, n), p.offset = 0) {
    const unsigned char* chars = chars_of(ed, n);
    // A text of two or more bytes is a word's; only the others need asking.
    if (chars[0] == 0 || chars[1] == 0) {
      Piece kind = piece_of(ed, n, chars);
      if (kind == Piece::Edge) return false;
      if (kind == Piece::Separator) state = 0;
      if (kind != Piece::Word) continue;
    }
    for (chars += p.offset; *chars != 0; ++chars) {
      char c = static_cast<char>(FoldTable[*chars]);
      // Most characters begin nothing: they are passed at once.
      if (state == 0 && c != piece[0]) continue;
      while (state > 0 && c != piece[state]) state = fallback[state];
      if (c == piece[state]) ++state;
      if (state == piece.size()) return true;
    }
  }
  return false;
}

}  // namespace quillora
