/*
 * Carries words between the document's code page and a dictionary's character set, with UTF-8 as
 * the middle step. Each direction has its own iconv descriptor, opened in the constructor and
 * closed in the destructor, which is why the class can't be copied.
 */
#include "spell/dictionary_encoding.hpp"

#include <iconv.h>

#include <cctype>

#include "spell/document_text.hpp"

namespace quillora {
namespace {

// Compares letters and digits only, in upper case, so "utf-8" and "UTF8" are the same. A name with
// none of either counts as UTF-8 too.
bool names_utf8(std::string name) {
  std::string letters;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      letters.push_back(static_cast<char>(std::toupper(c)));
  }
  return letters.empty() || letters == "UTF8";
}

void* open_conversion(const std::string& to, const std::string& from) {
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  return cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd;
}

std::optional<std::string> convert(void* conversion, std::string_view text) {
  auto cd = static_cast<iconv_t>(conversion);
  // Puts the descriptor back in its first state, as an earlier word may have failed halfway.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in(text);
  std::string out(text.size() * 4 + 8, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  // iconv moves the pointers and lowers the counts as it goes; -1 means that it stopped at
  // something it could not convert.
  if (iconv(cd, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1)) {
    return std::nullopt;
  }
  // Cuts off the unused room: 3 bytes in make a buffer of 20, and with 16 left over the result is
  // 4 bytes.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

DictionaryEncoding::DictionaryEncoding(const std::string& name) {
  if (names_utf8(name)) return;
  to_ = open_conversion(name, "UTF-8");
  from_ = open_conversion("UTF-8", name);
}

DictionaryEncoding::~DictionaryEncoding() {
  if (to_ != nullptr) iconv_close(static_cast<iconv_t>(to_));
  if (from_ != nullptr) iconv_close(static_cast<iconv_t>(from_));
}

std::optional<std::string> DictionaryEncoding::to_dictionary(std::string_view word) const {
  return utf8_to_dictionary(document_text_to_utf8(word));
}

std::optional<std::string> DictionaryEncoding::utf8_to_dictionary(std::string_view word) const {
  if (to_ == nullptr) return std::string(word);
  return convert(to_, word);
}

std::optional<std::string> DictionaryEncoding::from_dictionary(std::string_view text) const {
  if (from_ == nullptr) return utf8_to_document_text(text);
  auto utf8 = convert(from_, text);
  if (!utf8) return std::nullopt;
  return utf8_to_document_text(*utf8);
}

}  // namespace quillora
