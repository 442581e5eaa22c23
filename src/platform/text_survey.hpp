// What the bytes of a file say about how it can be read, gathered a piece
// at a time: whether it holds a NUL byte, whether it is UTF-8 (that code
// page 437 holds whole), which line ends it uses, and whether a line ends
// in a soft-break mark or as a block file's lines do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_transcoding.hpp"

namespace quillora {

class TextSurvey {
 public:
  void add(std::string_view piece);
  // The text has ended: a character cut off at its end is no character.
  void finish();

  bool holds_nul() const { return holds_nul_; }
  // Valid UTF-8, every character of it with a code page 437 byte.
  bool cp437_in_utf8() const { return utf8_.whole(); }
  // Some byte is not ASCII.
  bool beyond_ascii() const { return utf8_.beyond_ascii(); }
  // Valid UTF-8, whatever its characters.
  bool utf8() const { return utf8_.valid(); }
  // A line ends in a soft-break mark, as the file is read: the byte 0xF9
  // byte for byte, or "∙" in UTF-8.
  bool soft_break_mark(Encoding encoding) const {
    return encoding == Encoding::Utf8 ? utf8_mark_ : byte_mark_;
  }
  // A line ends in CR CR LF, as a hard return ends its line in a block file.
  bool block_line_end() const { return block_line_end_; }
  // The last line ends in a line end (an empty file counts as one).
  bool ends_in_line_end() const { return last_byte_ == '\n' || last_byte_ == '\r' || empty_; }
  // Line ends that are CR LF, and LFs with no CR before them.
  std::size_t crlf_ends() const { return crlf_ends_; }
  std::size_t lf_ends() const { return lf_ends_; }

 private:
  // The line that the LF at `lf` ends, in `piece`, may end in a mark, or
  // in a block file's CR CR LF.
  void look_for_mark(std::string_view piece, const char* lf);

  Utf8Reading utf8_{false};
  bool holds_nul_ = false;
  bool last_was_cr_ = false;
  std::size_t crlf_ends_ = 0;
  std::size_t lf_ends_ = 0;
  bool byte_mark_ = false;
  bool utf8_mark_ = false;
  bool block_line_end_ = false;
  bool empty_ = true;
  char last_byte_ = 0;
  // The last bytes of the pieces before, for a mark that a piece's start
  // cuts off from its line end.
  std::string tail_;
};

}  // namespace quillora
