#include "files/document_format.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "store/chain.hpp"
#include "store/chain_appender.hpp"
#include "store/fill_ahead.hpp"

namespace quillora {
namespace {

// What the loader does with each byte of the file.
enum class ByteClass : std::uint8_t {
  Word,
  Blank,
  Tab,
  PageBreak,
  // 0xF9, 0xC4 and 0xF8: breaks at the very end of a line, else text.
  BreakAtLineEnd,
  LineEnd,  // CR or LF
  Pad,      // 0x1A: no text when it only pads the end of the file
};

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr unsigned char PadByte = 0x1A;
constexpr unsigned char OldSoftBreakChar = 0xF8;

constexpr std::array<ByteClass, 256> byte_classes() {
  std::array<ByteClass, 256> classes{};
  classes[BlankChar] = ByteClass::Blank;
  classes[TabChar] = ByteClass::Tab;
  classes[PageBreakChar] = ByteClass::PageBreak;
  classes[SoftBreakChar] = classes[HyphenBreakChar] = classes[OldSoftBreakChar] =
      ByteClass::BreakAtLineEnd;
  classes[static_cast<unsigned char>(CR)] = classes[static_cast<unsigned char>(LF)] =
      ByteClass::LineEnd;
  classes[PadByte] = ByteClass::Pad;
  return classes;
}
constexpr std::array<ByteClass, 256> ByteClasses = byte_classes();

// Where the run of bytes from `from` that are ASCII above the blank ends,
// at `limit` at most, eight bytes at a time: the bytes a word is mostly
// made of, and never one that ends it. A byte past that run may still be
// a byte of the word (the table says).
std::size_t plain_ascii_run(const char* bytes, std::size_t from, std::size_t limit) {
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  constexpr std::uint64_t HighBits = 0x8080808080808080u;
  // The borrow runs from the first byte in memory on little-endian
  // machines only; elsewhere the table takes every byte.
  if constexpr (std::endian::native != std::endian::little) return from;
  std::size_t i = from;
  for (; i + 8 <= limit; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    // A byte's high bit is set when it is 0x80 or above, or below 0x21
    // (the subtraction borrows). A borrow can mark bytes after a real one,
    // never before it: the lowest mark is right.
    std::uint64_t marks = ((word - 0x21 * Ones) | word) & HighBits;
    if (marks != 0) return i + static_cast<std::size_t>(std::countr_zero(marks) / 8);
  }
  // Fewer than eight bytes are left: the table takes them.
  return i;
}

// Reads the file's bytes into elements in one pass over each piece of the
// file: every byte is classed once, and a word that lies within one piece
// goes from the file's buffer to the pool without a copy.
//
// Line ends: LF ends a line; so does CR LF, and every CR of a run before
// an LF is dropped; a run of CRs followed by anything else (or by the end
// of the file) ends one line for each CR. A run of 0x1A bytes that reaches
// the end of the file is dropped; any other 0x1A is an ordinary byte.
//
// A plain file keeps every byte: 0xF9, 0xC4 and 0xF8 are text wherever
// they stand, so is 0x1A, and each line end (LF, CR LF, or a CR alone) is
// a hard return that remembers its bytes when they are not the document's
// usual line end.
class FileLoader {
 public:
  FileLoader(Editor& ed, TextReader& file, NodeRef after, FileReading reading)
      : ed_(ed),
        chain_(ed, after),
        file_(file),
        cut_length_(static_cast<std::size_t>(ed.WrapColumn - ed.LeftMargin + 1)),
        plain_(reading.form == DocumentForm::Plain),
        old_soft_breaks_(file.encoding() == Encoding::Cp437 && !plain_),
        usual_end_(!reading.keep_line_ends ? LineEndMark::Usual
                   : ed.doc.format.line_ends == LineEnds::Lf ? LineEndMark::Lf
                                                                  : LineEndMark::CrLf),
        read_from_(file.position()),
        fill_ahead_(ed.doc.pool, file.length() - std::min(file.length(), read_from_)) {
    carried_.reserve(cut_length_ + 1);
  }
  ReadEnd run();
  // The last element added, or the node they go after while there is none.
  NodeRef last() const { return chain_.last(); }

 private:
  static constexpr int EndOfFile = -1;
  static constexpr int ReadFailure = -2;

  // The bytes of the current word: `carried_` (from earlier pieces), then
  // the piece's bytes from word_from_ up to at_.
  std::size_t word_length() const { return carried_.size() + (at_ - word_from_); }
  bool take_plain();
  // Adds through the ChainAppender (`add`) an element that `plain` can't
  // take: `plain` is flushed first and starts again after. False when
  // memory has run out.
  template <class Add>
  bool through_chain(PlainAppender& plain, Add add) {
    plain.flush();
    bool room = add();
    plain = PlainAppender(chain_);
    return room;
  }
  bool take_words();
  bool take_break_byte();
  int break_before(unsigned char c, int after) const;
  bool take_line_ends();
  bool take_page_break();
  // Plain files: one line end, as it stands in the file (Usual when it is
  // the document's, or when every line end is written alike); None at
  // anything else.
  LineEndMark take_one_line_end();
  // The element just added remembers its line end.
  void mark_line_end(LineEndMark end) {
    if (end != usual_end_ && usual_end_ != LineEndMark::Usual) {
      set_line_end_mark(ed_, chain_.last(), end);
    }
  }
  bool plain_line_end();
  bool take_pads();
  bool add_carried_byte(unsigned char c);
  bool cut_word();
  bool end_word();
  // A separator of `kind` after the current word; the bytes up to at_ are used.
  bool separator(int kind);
  // The line ends of the run of CRs and LFs at at_, taken from the file
  // as hard returns; the first `skip` of them belong to the element before.
  bool line_ends(std::size_t skip);
  // How many line ends the run at at_ (a CR or LF) holds; it is taken.
  std::size_t take_line_end_run();
  // The next byte, from the next piece when this one is used up (the
  // current word's bytes in it must be carried first), or EndOfFile or
  // ReadFailure.
  int peek() {
    if (at_ < piece_.size()) return static_cast<unsigned char>(piece_[at_]);
    return next_piece() ? static_cast<unsigned char>(piece_[0]) : stop_;
  }
  bool next_piece();
  void carry_word();

  Editor& ed_;
  ChainAppender chain_;
  TextReader& file_;
  std::size_t cut_length_;
  bool plain_;
  // 0xF8 before a bare LF is a soft break of old code page 437 files; in
  // UTF-8 it is a degree sign at a line's end.
  bool old_soft_breaks_;
  // The document's own line end, which a plain file's hard returns need not
  // remember; Usual when every line end is taken as the document's.
  LineEndMark usual_end_;
  std::string_view piece_;
  std::size_t at_ = 0;
  std::size_t word_from_ = 0;
  std::string carried_;
  // Set once the file has no more pieces: EndOfFile or ReadFailure.
  int stop_ = 0;
  // Where in the file the load began.
  std::uint64_t read_from_;
  FillAhead fill_ahead_;
};

bool FileLoader::next_piece() {
  if (stop_ != 0) return false;
  fill_ahead_.progress(file_.position() - read_from_);
  std::string_view piece;
  ReadResult got = file_.read_raw(piece);
  if (got != ReadResult::Piece) {
    stop_ = got == ReadResult::End ? EndOfFile : ReadFailure;
    return false;
  }
  piece_ = piece;
  at_ = word_from_ = 0;
  return true;
}

// The word's bytes in this piece go to carried_ before the piece is left.
void FileLoader::carry_word() {
  carried_.append(piece_.substr(word_from_, at_ - word_from_));
  word_from_ = at_;
}

ReadEnd FileLoader::run() {
  for (;;) {
    if (at_ == piece_.size()) {
      carry_word();
      if (!next_piece()) {
        if (!end_word()) return ReadEnd::OutOfMemory;
        return stop_ == EndOfFile ? ReadEnd::EndOfFile : ReadEnd::ReadFailed;
      }
    }
    if (!take_plain()) return ReadEnd::OutOfMemory;
    if (at_ == piece_.size()) continue;
    bool room = true;
    switch (ByteClasses[static_cast<unsigned char>(piece_[at_])]) {
      case ByteClass::Word: room = take_words(); break;
      case ByteClass::Blank: room = separator(Blank); break;
      case ByteClass::Tab: room = separator(TabMark); break;
      case ByteClass::PageBreak: room = take_page_break(); break;
      case ByteClass::BreakAtLineEnd: room = take_break_byte(); break;
      case ByteClass::LineEnd: room = take_line_ends(); break;
      case ByteClass::Pad: room = take_pads(); break;
    }
    if (!room) return ReadEnd::OutOfMemory;
  }
}

// The bytes most files are made of in one tight loop: words of word
// bytes, each followed by a blank, an LF or a CR LF. It stops, with what
// came before taken, at a word that reaches the piece's end or a line's
// length and at any other byte; the general path takes those.
bool FileLoader::take_plain() {
  if (!carried_.empty() || word_from_ != at_) return true;
  PlainAppender plain(chain_);
  const char* bytes = piece_.data();
  const std::size_t end = piece_.size();
  // A line end the hard return must remember is left to the general path.
  const bool take_crlf = usual_end_ != LineEndMark::Lf || !plain_;
  const bool take_lf = usual_end_ != LineEndMark::CrLf || !plain_;
  std::size_t i = at_;
  bool room = true;
  for (;;) {
    std::size_t limit = std::min(end, i + cut_length_);
    std::size_t j = plain_ascii_run(bytes, i, limit);
    while (j < limit && ByteClasses[static_cast<unsigned char>(bytes[j])] == ByteClass::Word) ++j;
    if (j == limit) break;
    char c = bytes[j];
    std::size_t next = j + 1;
    if (c == CR && next < end && bytes[next] == LF && take_crlf) ++next;
    else if (c != BlankChar && (c != LF || !take_lf)) break;
    if (j > i && !plain.word(bytes + i, j - i, bytes + end)) {
      room = through_chain(plain, [&] { return chain_.word(piece_.substr(i, j - i)); });
    }
    if (room && !(c == BlankChar ? plain.blank() : plain.hard_return())) {
      room = through_chain(plain, [&] { return chain_.separator(c == BlankChar ? Blank : HardReturn); });
    }
    if (!room) {
      i = j;
      break;
    }
    i = next;
  }
  plain.flush();
  at_ = word_from_ = i;
  return room;
}

// A run of word bytes in this piece, cut where the word grows longer than
// a line: the cut is no text, and only the screen shows it.
bool FileLoader::take_words() {
  const char* bytes = piece_.data();
  std::size_t end = piece_.size();
  for (;;) {
    std::size_t limit = std::min(end, at_ + (cut_length_ - word_length()));
    std::size_t i = plain_ascii_run(bytes, at_, limit);
    while (i < limit && ByteClasses[static_cast<unsigned char>(bytes[i])] == ByteClass::Word) ++i;
    at_ = i;
    if (i == end || i < limit || ByteClasses[static_cast<unsigned char>(bytes[i])] != ByteClass::Word) {
      // Most words end at a blank.
      if (i < end && static_cast<unsigned char>(bytes[i]) == BlankChar) return separator(Blank);
      return true;
    }
    if (!cut_word()) return false;
  }
}

bool FileLoader::cut_word() {
  if (!end_word() || !chain_.separator(WordCut)) return false;
  word_from_ = at_;
  return true;
}

bool FileLoader::end_word() {
  if (carried_.empty()) {
    if (at_ == word_from_) return true;
    bool room = chain_.word(piece_.substr(word_from_, at_ - word_from_));
    word_from_ = at_;
    return room;
  }
  carry_word();
  bool room = chain_.word(carried_);
  carried_.clear();
  return room;
}

bool FileLoader::separator(int kind) {
  if (!end_word() || !chain_.separator(kind)) return false;
  word_from_ = ++at_;
  return true;
}

bool FileLoader::add_carried_byte(unsigned char c) {
  if (word_length() == cut_length_ && !cut_word()) return false;
  carried_ += static_cast<char>(c);
  return true;
}

// The break that byte `c` (0xF9, 0xC4 or 0xF8) stands for when `after`
// follows it, or 0 when it is a byte of a word.
int FileLoader::break_before(unsigned char c, int after) const {
  if (plain_) return 0;
  if (c == OldSoftBreakChar) return after == LF && old_soft_breaks_ ? SoftBreak : 0;
  if (after != CR && after != LF) return 0;
  return c == SoftBreakChar ? SoftBreak : HyphenBreak;
}

bool FileLoader::take_break_byte() {
  auto c = static_cast<unsigned char>(piece_[at_]);
  if (at_ + 1 < piece_.size()) {
    int kind = break_before(c, static_cast<unsigned char>(piece_[at_ + 1]));
    if (kind != 0) return separator(kind) && line_ends(1);
    if (word_length() == cut_length_ && !cut_word()) return false;
    ++at_;  // a byte of the word, where it lies
    return true;
  }
  // The piece's last byte: the word so far is carried, and the byte waits
  // while the next piece is read.
  carry_word();
  word_from_ = ++at_;
  int kind = break_before(c, peek());
  if (kind == 0) return add_carried_byte(c);
  return end_word() && chain_.separator(kind) && line_ends(1);
}

// The line end a writer puts after a page break is part of it; text after
// it on the same line begins the new page.
bool FileLoader::take_page_break() {
  if (!separator(PageBreak)) return false;
  if (plain_) {
    mark_line_end(take_one_line_end());
    word_from_ = at_;
    return true;
  }
  int after = peek();
  return after == CR || after == LF ? line_ends(1) : true;
}

bool FileLoader::take_line_ends() {
  if (plain_) return end_word() && plain_line_end();
  return end_word() && line_ends(0);
}

LineEndMark FileLoader::take_one_line_end() {
  int c = peek();
  if (c == LF) {
    ++at_;
    return LineEndMark::Lf;
  }
  if (c != CR) return LineEndMark::None;
  ++at_;
  if (peek() != LF) return LineEndMark::Cr;
  ++at_;
  return LineEndMark::CrLf;
}

bool FileLoader::plain_line_end() {
  LineEndMark end = take_one_line_end();
  word_from_ = at_;
  if (!chain_.separator(HardReturn)) return false;
  mark_line_end(end);
  return true;
}

bool FileLoader::line_ends(std::size_t skip) {
  for (std::size_t n = take_line_end_run(); n > skip; --n) {
    if (!chain_.separator(HardReturn)) return false;
  }
  word_from_ = at_;
  return true;
}

std::size_t FileLoader::take_line_end_run() {
  if (piece_[at_] == LF) {
    ++at_;
    return 1;
  }
  std::size_t crs = 0;
  int c;
  while ((c = peek()) == CR) {
    ++crs;
    ++at_;
  }
  if (c != LF) return crs;
  ++at_;
  return 1;
}

// 0x1A bytes: padding when they reach the end of the file (a read that
// fails ends it there too), else bytes of the word. A plain file keeps them.
bool FileLoader::take_pads() {
  carry_word();
  std::size_t pads = 0;
  int c;
  while ((c = peek()) == PadByte) {
    ++pads;
    word_from_ = ++at_;
  }
  if (c < 0 && !plain_) return true;
  for (; pads > 0; --pads) {
    if (!add_carried_byte(PadByte)) return false;
  }
  return true;
}

// A word that ends in 0xC4 or 0xF9 right before a hard return would read
// back as a hyphen or soft break: a blank after it keeps it text.
bool needs_blank_after(unsigned char last) {
  return last == HyphenBreakChar || last == SoftBreakChar;
}

}  // namespace

FileReading file_reading(const Editor& ed, DocumentForm form) {
  return {form, form == DocumentForm::Plain && !ed.format_choice.line_ends};
}

ReadEnd insert_file_elements(Editor& ed, TextReader& file, FileReading reading) {
  // On the end mark the elements go in before it, and the cursor stays.
  bool at_end = is_end_mark(ed, ed.cursor.node);
  if (at_end) ed.cursor.offset = 0;
  FileLoader loader(ed, file, at_end ? prev_node(ed, ed.doc.end_mark) : ed.cursor.node, reading);
  ReadEnd end = loader.run();
  if (!at_end) ed.cursor.node = loader.last();
  return end;
}

namespace {

// Copies the elements after `n` into the room for as long as they are
// texts of printable ASCII; returns the first that is not. Nearly every
// element of most documents is such a word or blank.
NodeRef copy_printable_elements(const ChainWalk& chain, NodeRef n, TextWriter::Room& room) {
  do {
    n = chain.next(n);
  } while (!chain.is_end_mark(n) && room.put(chain.text(n)));
  return n;
}

// Each element's text goes straight from the pool to the file's buffer.
// Words of printable ASCII and blanks, nearly every element of most
// documents, are copied there in line; every other element is written
// through the file.
WriteFailure write_marked_document(const Editor& ed, TextWriter& file) {
  const ChainWalk chain(ed);
  NodeRef n = ed.doc.head;
  for (;;) {
    bool at_end = false;
    bool hard_return = false;
    std::size_t written = 0;
    unsigned char last = 0;
    for (;;) {
      TextWriter::Room room = file.room();
      n = copy_printable_elements(chain, n, room);
      if (std::size_t copied = file.fill_room(room)) {
        written += copied;
        last = 0;  // printable: no break byte
      }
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
    if (!file.write_line_end()) return WriteFailure::LineEnd;
    if (at_end) return WriteFailure::None;
  }
}

// The bytes of a hard return or page break's line end in a plain document.
// Whether the line end element n writes begins with an LF.
bool writes_lf_first(const Editor& ed, NodeRef n) {
  if (!is_hard_return(ed, n)) return false;
  LineEndMark mark = line_end_mark(ed, n);
  return mark == LineEndMark::Lf || (mark == LineEndMark::Usual && ed.doc.format.line_ends == LineEnds::Lf);
}

// The line end of hard return or page break n as its file had it. Edits
// can bring two line ends together that would read back as one (a CR
// before an LF, a page break's missing line end before a hard return):
// then this one is written whole, so that the lines stay apart.
bool write_plain_line_end(const Editor& ed, NodeRef n, TextWriter& file) {
  LineEndMark mark = line_end_mark(ed, n);
  NodeRef next = next_node(ed, n);
  if (mark == LineEndMark::None && is_page_break(ed, n) && is_hard_return(ed, next)) mark = LineEndMark::Usual;
  if (mark == LineEndMark::Cr && writes_lf_first(ed, next)) mark = LineEndMark::CrLf;
  switch (mark) {
    case LineEndMark::Lf: return file.write_bytes("\n");
    case LineEndMark::CrLf: return file.write_bytes("\r\n");
    case LineEndMark::Cr: return file.write_bytes("\r");
    case LineEndMark::None: return file.good();
    case LineEndMark::Usual: break;
  }
  return file.write_line_end();
}

// The blanks a soft break took the place of; between two Words at least
// one, so that they stay the two words the window shows.
void write_soft_break(const Editor& ed, NodeRef n, TextWriter& file) {
  std::uint32_t blanks = break_blanks(ed, n);
  if (blanks == 0 && is_word(ed, prev_node(ed, n)) && is_word(ed, next_node(ed, n))) blanks = 1;
  for (; blanks > 0; --blanks) file.write(" ");
}

// A plain document's elements, each as its text stands, the window's breaks
// as what they stand for: a soft break as its blanks, a hyphen break and a
// cut inside a long word as nothing. The last line ends as its file's did.
WriteFailure write_plain_document(const Editor& ed, TextWriter& file) {
  const ChainWalk chain(ed);
  NodeRef n = ed.doc.head;
  bool line_open = false;  // text written since the last line end
  for (;;) {
    TextWriter::Room room = file.room();
    n = copy_printable_elements(chain, n, room);
    if (file.fill_room(room) > 0) line_open = true;
    if (is_end_mark(ed, n)) break;
    switch (element_kind(ed, n)) {
      case PageBreak:
        file.write_text(node_chars(ed, n));
        [[fallthrough]];
      case HardReturn:
        if (!file.good()) return WriteFailure::LineText;
        if (!write_plain_line_end(ed, n, file)) return WriteFailure::LineEnd;
        line_open = false;
        break;
      case SoftBreak:
        write_soft_break(ed, n, file);
        line_open = true;
        break;
      case WordCut:
      case HyphenBreak: break;
      default:
        file.write_text(node_chars(ed, n));
        line_open = true;
        break;
    }
  }
  if (!file.good()) return WriteFailure::LineText;
  if (line_open && ed.doc.format.last_line_end && !file.write_line_end()) {
    return WriteFailure::LineEnd;
  }
  return WriteFailure::None;
}

}  // namespace

WriteFailure write_document(const Editor& ed, TextWriter& file) {
  if (ed.doc.format.form == DocumentForm::Plain) return write_plain_document(ed, file);
  return write_marked_document(ed, file);
}

}  // namespace quillora
