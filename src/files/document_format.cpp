#include "files/document_format.hpp"

#include <cstring>
#include <string>
#include <string_view>

#include "store/chain.hpp"

namespace quillora {
namespace {

// A byte with the element kind it stands for; 0 for an ordinary byte.
int separator_kind(std::string_view piece, std::size_t i) {
  switch (static_cast<unsigned char>(piece[i])) {
    case BlankChar:
      return Blank;
    case TabChar:
      return TabMark;
    case '\n':
      return HardReturn;
    case PageBreakChar:
      return PageBreak;
    case SoftBreakChar:
      return SoftBreak;
    case HyphenBreakChar:
      return HyphenBreak;
    case 0xF8:
      return i + 1 < piece.size() && piece[i + 1] == '\n' ? SoftBreak : 0;
    default:
      return 0;
  }
}

// False once memory has run out.
bool insert(Editor& ed, int kind) {
  insert_node(ed, kind);
  return !ed.OutOfMemory;
}

// The word being collected, from `start` for n bytes, as a Word.
bool insert_word(Editor& ed, std::string_view piece, std::size_t start, std::size_t n) {
  ed.EditLine.assign(piece.substr(start, n));
  return insert(ed, Word);
}

// One piece of the file; false when memory ran out.
bool insert_piece(Editor& ed, std::string_view piece) {
  const std::size_t cut = static_cast<std::size_t>(ed.WrapColumn - ed.LeftMargin);
  std::size_t start = 0, n = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    int kind = separator_kind(piece, i);
    if (kind == 0) {
      if (n++ == 0) start = i;
      if (i + 1 == piece.size()) return insert_word(ed, piece, start, n);
      if (n > cut) {
        if (!insert_word(ed, piece, start, n) || !insert(ed, SoftBreak)) return false;
        n = 0;
      }
      continue;
    }
    if (n > 0 && !insert_word(ed, piece, start, n)) return false;
    n = 0;
    if (!insert(ed, kind)) return false;
    // After a line break the rest of the piece is passed over.
    if (kind != Blank && kind != TabMark) return true;
  }
  return true;
}

}  // namespace

ReadEnd insert_file_elements(Editor& ed, TextReader& file) {
  char piece[PieceLength + 1];
  std::size_t length = 0;
  while (!ed.OutOfMemory) {
    ReadResult read = file.read_piece(piece, PieceLength, length);
    if (read == ReadResult::End) return ReadEnd::EndOfFile;
    if (read == ReadResult::Failed) return ReadEnd::ReadFailed;
    // A 0x00 ends the piece, as it ends the text of a line.
    if (!insert_piece(ed, std::string_view(piece, strnlen(piece, length)))) break;
  }
  return ReadEnd::OutOfMemory;
}

WriteFailure write_document(const Editor& ed, TextWriter& file) {
  std::string line;
  NodeRef n = ed.HeadNode;
  for (;;) {
    line.clear();
    bool at_end = false;
    for (;;) {
      n = next_node(ed, n);
      if (is_end_mark(ed, n)) {
        at_end = true;
        break;
      }
      std::string_view text = node_text(ed, n);
      unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
      if (first == HardReturnChar) break;
      line += text;
      if (first == PageBreakChar || first == SoftBreakChar || first == HyphenBreakChar) break;
    }
    if (at_end && line.empty()) return WriteFailure::None;
    if (!file.write(line)) return WriteFailure::LineText;
    if (!file.write("\n")) return WriteFailure::LineEnd;
    if (at_end) return WriteFailure::None;
  }
}

}  // namespace quillora
