/*
 * Converts document bytes to their form in a file and UTF-8 text back to code page 437. Writing
 * uses tables with one entry per byte, built once for each pairing of encoding and line end.
 * Reading goes through Utf8Reading: decode for each piece in order, then finish, which hands out a
 * character left cut. Its flags build up over the whole text and are not reset, so each text needs
 * its own object.
 */
#include "platform/file_transcoding.hpp"

#include <algorithm>
#include <cstring>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace quillora {
namespace {

// The highest glyph of a byte 0x80-0xFF (0xFE, the black square U+25A0).
constexpr char32_t HighestGlyph = 0x25A0;

// Indexed by code point. Zero means no byte, which is unambiguous because only 0x80-0xFF are
// entered.
const std::array<std::uint8_t, HighestGlyph + 1>& glyph_bytes() {
  static const auto table = [] {
    std::array<std::uint8_t, HighestGlyph + 1> t{};
    for (int b = 0x80; b <= 0xFF; ++b) {
      t[cp437_to_unicode(static_cast<std::uint8_t>(b))] = static_cast<std::uint8_t>(b);
    }
    return t;
  }();
  return table;
}

ByteForm form_of(std::string_view bytes) {
  ByteForm form;
  form.length = static_cast<std::uint8_t>(std::min(bytes.size(), sizeof form.bytes));
  std::memcpy(form.bytes, bytes.data(), form.length);
  return form;
}

ByteForms make_forms(FileFormat format) {
  ByteForms forms;
  for (int b = 0; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    if (b == '\n' && format.line_ends == LineEnds::CrLf) {
      forms[byte] = form_of("\r\n");
    } else if (format.encoding == Encoding::Utf8 && b >= 0x80) {
      forms[byte] = form_of(cp437_to_utf8(byte));
    } else {
      forms[byte] = form_of(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    }
  }
  return forms;
}

// How many bytes at the start of `text` are ASCII, eight at a time.
std::size_t ascii_prefix(std::string_view text) {
  constexpr std::uint64_t HighBits = 0x8080808080808080u;
  std::size_t i = 0;
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    // The word with the high bit is not counted; the loop below finds the exact byte in it. A
    // first non-ASCII byte at index 5 gives 5.
    if (word & HighBits) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::optional<std::uint8_t> cp437_byte_in_file(char32_t ch) {
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  // The range test must precede the lookup, as the table ends at HighestGlyph.
  if (ch > HighestGlyph || glyph_bytes()[ch] == 0) return std::nullopt;
  return glyph_bytes()[ch];
}

const ByteForms& byte_forms(FileFormat format) {
  static const ByteForms forms[2][2] = {
      {make_forms({Encoding::Cp437, LineEnds::CrLf}), make_forms({Encoding::Cp437, LineEnds::Lf})},
      {make_forms({Encoding::Utf8, LineEnds::CrLf}), make_forms({Encoding::Utf8, LineEnds::Lf})}};
  // The two tests index the table as 0 or 1, so the rows above must stay in the order Cp437, Utf8
  // and the columns CrLf, Lf.
  return forms[format.encoding == Encoding::Utf8][format.line_ends == LineEnds::Lf];
}

std::string_view Utf8Reading::decode(std::string_view piece) {
  // An ASCII piece can be passed through only when nothing is carried; otherwise the waiting bytes
  // would come out after it.
  if (carried_.empty() && ascii_prefix(piece) == piece.size()) {
    return keep_text_ ? piece : std::string_view();
  }
  out_.clear();
  if (carried_.empty()) {
    decode_into_out(piece);
  } else {
    // Joined in a separate buffer because decode_into_out may assign to carried_ while still
    // reading its text. With E2 94 carried and 80 next, the joined bytes decode to 0xC4.
    joined_.assign(carried_).append(piece);
    carried_.clear();
    decode_into_out(joined_);
  }
  return out_;
}

std::string_view Utf8Reading::finish() {
  out_.clear();
  // Bytes still waiting never became a character, so whole() and valid() are final only after this
  // call.
  if (!carried_.empty()) whole_ = valid_ = false;
  if (keep_text_) out_.swap(carried_);
  carried_.clear();
  return out_;
}

void Utf8Reading::decode_into_out(std::string_view text) {
  while (!text.empty()) {
    std::size_t run = ascii_prefix(text);
    if (keep_text_) out_.append(text.data(), run);
    text.remove_prefix(run);
    if (text.empty()) return;
    Utf8Char c = decode_utf8(text);
    // The flags stay untouched here: the character is judged once its remaining bytes arrive.
    if (c.result == Utf8Char::Result::Cut) {
      carried_.assign(text);
      return;
    }
    beyond_ascii_ = true;
    std::optional<std::uint8_t> byte;
    if (c.result == Utf8Char::Result::Char) {
      byte = cp437_byte_in_file(c.ch);
    } else {
      valid_ = false;
    }
    if (!byte) whole_ = false;
    if (keep_text_) {
      if (byte) {
        out_ += static_cast<char>(*byte);
      } else {
        out_.append(text.data(), c.length);
      }
    }
    text.remove_prefix(c.length);
  }
}

}  // namespace quillora
