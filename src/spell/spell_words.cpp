#include "spell/spell_words.hpp"

#include "spell/document_text.hpp"

namespace quillora {
namespace {

bool is_letter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  // Latin-1 and Latin Extended letters (not × and ÷), Greek.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return (c >= 0x370 && c <= 0x3FF) || c == 0xB5;
}

bool is_digit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool is_apostrophe(char32_t c) {
  return c == '\'' || c == 0x2019;
}

// A web address or an e-mail address is no word, nor holds any.
bool is_address(std::string_view run) {
  if (run.find("://") != std::string_view::npos) return true;
  if (run.starts_with("www.") || run.starts_with("WWW.")) return true;
  std::size_t at = run.find('@');
  return at != std::string_view::npos && at > 0 && at + 1 < run.size();
}

}  // namespace

WordScanner::WordScanner(std::string_view run) : run_(run), at_(is_address(run) ? run.size() : 0) {}

std::optional<WordSpan> WordScanner::next() {
  while (at_ < run_.size()) {
    if (!is_letter(char_at(at_))) {
      at_ = after(at_);
      continue;
    }
    std::size_t start = at_;
    at_ = word_end(start);
    if (!touches_digit(start, at_)) return WordSpan{start, at_ - start};
  }
  return std::nullopt;
}

char32_t WordScanner::char_at(std::size_t i) const {
  return document_char(run_, i).ch;
}
std::size_t WordScanner::after(std::size_t i) const {
  return i + document_char(run_, i).length;
}

// Letters, and an apostrophe with a letter on either side.
std::size_t WordScanner::word_end(std::size_t i) const {
  std::size_t end = i;
  while (i < run_.size()) {
    char32_t c = char_at(i);
    if (is_letter(c)) {
      i = after(i);
      end = i;
    } else if (is_apostrophe(c) && end == i && after(i) < run_.size() &&
               is_letter(char_at(after(i)))) {
      i = after(i);
    } else {
      break;
    }
  }
  return end;
}

bool WordScanner::touches_digit(std::size_t start, std::size_t end) const {
  if (end < run_.size() && is_digit(char_at(end))) return true;
  // Digits are one byte in every encoding a document may have.
  return start > 0 && is_digit(static_cast<unsigned char>(run_[start - 1]));
}

}  // namespace quillora
