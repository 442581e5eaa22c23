#include "files/document_format.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "files/file_bytes.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The bytes a loader looks at one by one: separators, and the break bytes
// that count as breaks only at a line's end. Runs of all others are words.
ByteSet special_bytes() {
  ByteSet special{};
  for (unsigned char c : {BlankChar, TabChar, PageBreakChar, SoftBreakChar, HyphenBreakChar,
                          static_cast<unsigned char>(0xF8)}) {
    special[c] = true;
  }
  return special;
}

// Reads the file's bytes into elements, collecting a word at a time.
class FileLoader {
 public:
  FileLoader(Editor& ed, TextReader& file)
      : ed_(ed),
        bytes_(file, special_bytes()),
        cut_length_(static_cast<std::size_t>(ed.WrapColumn - ed.LeftMargin + 1)),
        old_soft_breaks_(file.encoding() == Encoding::Cp437) {
    word_.reserve(cut_length_);
  }
  ReadEnd run();

 private:
  bool take_plain(std::string_view plain);
  bool take_byte(unsigned char c);
  // The break that a byte at the end of a line stands for, or 0.
  int break_before_line_end(unsigned char c);
  bool end_word();
  bool insert(int kind);

  Editor& ed_;
  FileBytes bytes_;
  std::size_t cut_length_;
  // 0xF8 before a bare LF is a soft break of old code page 437 files; in
  // UTF-8 it is a degree sign at a line's end.
  bool old_soft_breaks_;
  std::string word_;
};

ReadEnd FileLoader::run() {
  for (;;) {
    std::string_view plain = bytes_.take_plain();
    if (!plain.empty()) {
      if (!take_plain(plain)) return ReadEnd::OutOfMemory;
      // Most words end at a blank.
      if (bytes_.take_if(BlankChar) && !(end_word() && insert(Blank))) return ReadEnd::OutOfMemory;
      continue;
    }
    FileItem item = bytes_.next();
    bool room = true;
    switch (item.kind) {
      case FileItem::Kind::End:
        return end_word() ? ReadEnd::EndOfFile : ReadEnd::OutOfMemory;
      case FileItem::Kind::Failed:
        return end_word() ? ReadEnd::ReadFailed : ReadEnd::OutOfMemory;
      case FileItem::Kind::LineEnd:
        room = end_word() && insert(HardReturn);
        break;
      case FileItem::Kind::Byte:
        room = take_byte(item.byte);
        break;
    }
    if (!room) return ReadEnd::OutOfMemory;
  }
}

int FileLoader::break_before_line_end(unsigned char c) {
  const FileItem& after = bytes_.peek();
  if (after.kind != FileItem::Kind::LineEnd) return 0;
  if (c == SoftBreakChar) return SoftBreak;
  if (c == HyphenBreakChar) return HyphenBreak;
  // Old files end a soft line with 0xF8 and a bare LF.
  if (c == 0xF8 && after.bare_lf && old_soft_breaks_) return SoftBreak;
  return 0;
}

// Bytes of a word, cut where the word grows longer than a line.
bool FileLoader::take_plain(std::string_view plain) {
  while (!plain.empty()) {
    if (word_.size() == cut_length_ && !(end_word() && insert(WordCut))) return false;
    std::size_t n = std::min(plain.size(), cut_length_ - word_.size());
    word_.append(plain.substr(0, n));
    plain.remove_prefix(n);
  }
  return true;
}

bool FileLoader::take_byte(unsigned char c) {
  if (c == BlankChar) return end_word() && insert(Blank);
  if (c == TabChar) return end_word() && insert(TabMark);
  if (c == PageBreakChar) {
    // The line end the writer puts after a page break is part of it; text
    // after it on the same line begins the new page.
    if (bytes_.peek().kind == FileItem::Kind::LineEnd) bytes_.next();
    return end_word() && insert(PageBreak);
  }
  if (int kind = break_before_line_end(c)) {
    bytes_.next();
    return end_word() && insert(kind);
  }
  // A word longer than a line goes on past a cut that only the screen shows.
  if (word_.size() == cut_length_ && !(end_word() && insert(WordCut))) return false;
  word_ += static_cast<char>(c);
  return true;
}

bool FileLoader::end_word() {
  if (word_.empty()) return true;
  insert_word_text(ed_, word_);
  word_.clear();
  return !ed_.OutOfMemory;
}

// False once memory has run out.
bool FileLoader::insert(int kind) {
  insert_node(ed_, kind);
  return !ed_.OutOfMemory;
}

// A word that ends in 0xC4 or 0xF9 right before a hard return would read
// back as a hyphen or soft break: a blank after it keeps it text.
bool needs_blank_after(unsigned char last) {
  return last == HyphenBreakChar || last == SoftBreakChar;
}

}  // namespace

ReadEnd insert_file_elements(Editor& ed, TextReader& file) {
  return FileLoader(ed, file).run();
}

// Each element's text goes straight from the pool to the file's buffer.
WriteFailure write_document(const Editor& ed, TextWriter& file) {
  NodeRef n = ed.HeadNode;
  for (;;) {
    bool at_end = false;
    bool hard_return = false;
    std::size_t written = 0;
    unsigned char last = 0;
    for (;;) {
      n = next_node(ed, n);
      if (is_end_mark(ed, n)) {
        at_end = true;
        break;
      }
      BreakKind kind = break_kind(ed, n);
      const char* text = node_chars(ed, n);
      hard_return = kind == BreakKind::Line && text[0] == char(HardReturnChar);
      if (hard_return) break;
      // A cut inside a long word is no text: the word goes on.
      if (kind == BreakKind::Line && is_word_cut(ed, n)) continue;
      std::size_t length = file.write_text(text);
      if (length > 0) {
        written += length;
        last = static_cast<unsigned char>(text[length - 1]);
      }
      if (kind != BreakKind::None) break;
    }
    if (at_end && written == 0) return WriteFailure::None;
    if ((at_end || hard_return) && needs_blank_after(last)) file.write(" ");
    if (!file.good()) return WriteFailure::LineText;
    if (!file.write("\n")) return WriteFailure::LineEnd;
    if (at_end) return WriteFailure::None;
  }
}

}  // namespace quillora
