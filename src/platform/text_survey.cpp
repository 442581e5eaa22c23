#include "platform/text_survey.hpp"

#include <cstring>

namespace quillora {

void TextSurvey::add(std::string_view piece) {
  if (piece.empty()) return;
  utf8_.decode(piece);
  if (std::memchr(piece.data(), '\0', piece.size())) holds_nul_ = true;
  const char* at = piece.data();
  const char* end = at + piece.size();
  while (const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
    const char* lf = static_cast<const char*>(found);
    bool after_cr = lf == piece.data() ? last_was_cr_ : lf[-1] == '\r';
    ++(after_cr ? crlf_ends_ : lf_ends_);
    at = lf + 1;
  }
  last_was_cr_ = piece.back() == '\r';
}

void TextSurvey::finish() {
  utf8_.finish();
}

}  // namespace quillora
