// What the bytes of a file say about how it can be read, gathered a piece
// at a time: whether it holds a NUL byte, whether it is UTF-8 that code
// page 437 holds whole, and which line ends it uses.
#pragma once

#include <cstddef>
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
  // Line ends that are CR LF, and LFs with no CR before them.
  std::size_t crlf_ends() const { return crlf_ends_; }
  std::size_t lf_ends() const { return lf_ends_; }

 private:
  Utf8Reading utf8_{false};
  bool holds_nul_ = false;
  bool last_was_cr_ = false;
  std::size_t crlf_ends_ = 0;
  std::size_t lf_ends_ = 0;
};

}  // namespace quillora
