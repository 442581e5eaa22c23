/*
 * Finds the encoding for a name and converts UTF-8 text for the printer, copying it unchanged when
 * no conversion is needed.
 */
#include "print/printer_encoding.hpp"

#include <algorithm>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace quillora {
namespace {

// Without the cast, a signed char of 0x80 or more would be negative and pass as ASCII.
bool is_ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }

std::string cp437_bytes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    if (is_ascii(utf8.front())) {
      out.push_back(utf8.front());
      utf8.remove_prefix(1);
      continue;
    }
    Utf8Char c = decode_utf8(utf8);
    std::optional<std::uint8_t> byte;
    if (c.result == Utf8Char::Result::Char) byte = unicode_to_cp437(c.ch);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
    // The length must be at least 1, for malformed bytes too, or the loop would not end.
    utf8.remove_prefix(c.length);
  }
  return out;
}

}  // namespace

std::optional<PrinterEncoding> printer_encoding_named(std::string_view name) {
  if (name == "cp437") return PrinterEncoding::Cp437;
  if (name == "utf-8" || name == "utf8") return PrinterEncoding::Utf8;
  return std::nullopt;
}

std::string printer_bytes(std::string_view utf8, PrinterEncoding encoding) {
  if (encoding == PrinterEncoding::Utf8 || std::all_of(utf8.begin(), utf8.end(), is_ascii)) {
    return std::string(utf8);
  }
  return cp437_bytes(utf8);
}

}  // namespace quillora
