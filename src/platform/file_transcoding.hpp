// Document bytes in files of each format. A UTF-8 file holds every byte
// of code page 437 as the UTF-8 of its glyph, so the document format stays
// the same format: ASCII (control codes, tabs and line ends included) is
// the same in both, and 0x80-0xFF are their glyphs, a hyphen break 0xC4
// reading "─" and a soft break 0xF9 "∙". Only characters that come back
// as the same bytes count, so a file read and written again is unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_format.hpp"

namespace quillora {

// The code page 437 byte a character of a UTF-8 file stands for; nothing
// when it has none (the glyphs of control codes included: those codes are
// written as themselves).
std::optional<std::uint8_t> cp437_byte_in_file(char32_t ch);

// How one document byte is written to a file.
struct ByteForm {
  std::uint8_t length = 0;
  char bytes[3] = {};
};
using ByteForms = std::array<ByteForm, 256>;
// The bytes of every document byte in a file of `format`; an LF stands for
// the line end.
const ByteForms& byte_forms(FileFormat format);

// Reads UTF-8 text as code page 437, a piece at a time.
class Utf8Reading {
 public:
  // keep_text false: only whole() and beyond_ascii() are wanted.
  explicit Utf8Reading(bool keep_text = true) : keep_text_(keep_text) {}

  // The code page 437 bytes of the next piece (a view of the piece itself
  // when it is ASCII). A character cut at the piece's end waits for the
  // next piece. Bytes that form no character, or a character code page 437
  // lacks, come through as they are: no byte is ever lost.
  std::string_view decode(std::string_view piece);
  // At the end of the text: a cut character left over, as it stands.
  std::string_view finish();

  // Every byte so far was part of a character with a code page 437 byte.
  bool whole() const { return whole_; }
  // Some character so far was not ASCII.
  bool beyond_ascii() const { return beyond_ascii_; }
  // Every byte so far was part of a UTF-8 character, whether code page 437
  // has it or not.
  bool valid() const { return valid_; }

 private:
  void decode_into_out(std::string_view text);

  bool keep_text_;
  bool whole_ = true;
  bool beyond_ascii_ = false;
  bool valid_ = true;
  std::string out_;
  std::string carried_;
  std::string joined_;
};

}  // namespace quillora
