/*
 * Scans text handed over in pieces and keeps only counters, flags and the last few bytes. add()
 * feeds each piece to the UTF-8 reader, then stops at each LF to class it and look at the bytes
 * before it. finish() comes after the last piece.
 */
#include "platform/text_survey.hpp"

#include <algorithm>
#include <cstring>

namespace quillora {
namespace {

constexpr std::string_view Utf8SoftBreak = "\xE2\x88\x99";  // ∙
constexpr std::size_t TailBytes = 4;                          // "∙" and a CR

}  // namespace

// Asked at every line end: the bytes before it are gathered on the stack.
void TextSurvey::look_for_mark(std::string_view piece, const char* lf) {
  char bytes[2 * TailBytes];
  std::size_t n = 0;
  auto before = static_cast<std::size_t>(lf - piece.data());
  // With 4 or more bytes before the LF the piece alone is enough; otherwise the tail goes first,
  // at most 4 + 3 bytes in the buffer's 8.
  if (before < TailBytes) {
    tail_.copy(bytes, tail_.size());
    n = tail_.size();
  }
  std::size_t from = before >= TailBytes ? before - TailBytes : 0;
  std::memcpy(bytes + n, piece.data() + from, before - from);
  n += before - from;
  std::string_view line_end(bytes, n);
  // Tested before a CR is stripped, which would hide the pair.
  if (line_end.ends_with("\r\r")) block_line_end_ = true;
  if (line_end.ends_with('\r')) line_end.remove_suffix(1);
  if (line_end.ends_with('\xF9')) byte_mark_ = true;
  if (line_end.ends_with(Utf8SoftBreak)) utf8_mark_ = true;
}

void TextSurvey::add(std::string_view piece) {
  if (piece.empty()) return;
  utf8_.decode(piece);
  if (std::memchr(piece.data(), '\0', piece.size())) holds_nul_ = true;
  const char* at = piece.data();
  const char* end = at + piece.size();
  while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    const char* lf = static_cast<const char*>(found);
    // When an LF opens the piece, its CR, if any, ended the piece before.
    bool after_cr = lf == piece.data() ? last_was_cr_ : lf[-1] == '\r';
    ++(after_cr ? crlf_ends_ : lf_ends_);
    look_for_mark(piece, lf);
    at = lf + 1;
  }
  last_was_cr_ = piece.back() == '\r';
  last_byte_ = piece.back();
  empty_ = false;
  // Done after the loop, since look_for_mark needs the tail of the earlier pieces only.
  tail_.append(piece.substr(piece.size() - std::min(piece.size(), TailBytes)));
  tail_.erase(0, tail_.size() - std::min(tail_.size(), TailBytes));
}

void TextSurvey::finish() {
  utf8_.finish();
}

}  // namespace quillora
