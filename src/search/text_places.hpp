// The document as a search reads it: one character after another. A Word
// gives its characters; a blank, tab, hard return, soft break or page break
// is one character, which a blank of the search text stands for; a hyphen
// break and a cut inside a long word are no characters at all (the word
// goes on after them).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/chain.hpp"
#include "store/editor.hpp"

namespace quillora {

// A character of the document: the element and the index in its text (0
// for a separator). The end mark stands for the end of the text.
struct TextPlace {
  NodeRef node = NoNode;
  int offset = 0;
  bool operator==(const TextPlace&) const = default;
};

enum class Piece {
  Word,       // characters
  Separator,  // one character, matched by a blank
  Unseen,     // a hyphen break or a cut: no character
  Edge,       // the head node or the end mark: no further text
};

// The bytes of n's text as they lie in the pool, ended by a NUL (none for
// the head node): a walk that reads them once need not measure them first.
inline const unsigned char* chars_of(const Editor& ed, NodeRef n) {
  return reinterpret_cast<const unsigned char*>(node_chars(ed, n));
}

// piece_of for a node whose text is at most one byte long.
Piece piece_of_short_text(const Editor& ed, NodeRef n);
// The same for a node whose text bytes (chars_of) are at hand. Asked of
// every element a search passes: most are words of two or more letters,
// and no separator has more than one byte.
inline Piece piece_of(const Editor& ed, NodeRef n, const unsigned char* chars) {
  if (chars[0] != 0 && chars[1] != 0) return Piece::Word;
  // The commonest separator, known without asking the store: a blank,
  // unless the byte is a word's text.
  if (chars[0] == BlankChar && !ed.doc.node_marks.has(n, NodeMark::LiteralText)) {
    return Piece::Separator;
  }
  return piece_of_short_text(ed, n);
}
inline Piece piece_of(const Editor& ed, NodeRef n) { return piece_of(ed, n, chars_of(ed, n)); }

// Letters a to z as A to Z; every other byte as it is.
inline constexpr std::array<unsigned char, 256> FoldTable = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return t;
}();
inline unsigned char fold(unsigned char c) { return FoldTable[c]; }
std::string folded(std::string_view text);

// The place itself when it holds a character; otherwise the next place that
// does, or the end mark.
TextPlace settle(const Editor& ed, TextPlace p);
// `count` characters further on, or the end mark.
TextPlace advance(const Editor& ed, TextPlace p, std::size_t count);

// The first byte from `p` on that folds to `folded`, or else the NUL that
// ends the text.
inline const unsigned char* find_folded(const unsigned char* p, unsigned char folded) {
  while (*p != 0 && FoldTable[*p] != folded) ++p;
  return p;
}

// Whether the text from `p` on reads as `pattern` (folded): a letter
// matches either case, a blank matches one separator.
bool matches_at(const Editor& ed, TextPlace p, std::string_view pattern);
// Where the match that starts at `p` ends: the place of its last character.
TextPlace last_matched(const Editor& ed, TextPlace p, std::size_t length);
// The longest run of the pattern without a blank: every match holds it.
std::string_view longest_piece(std::string_view pattern);
// Whether `piece` (folded, without blanks) is read anywhere from `p` on.
bool occurs_from(const Editor& ed, TextPlace p, std::string_view piece);

}  // namespace quillora
