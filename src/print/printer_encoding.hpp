// The character set a printer is sent: UTF-8, or code page 437 for a
// printer that knows only the PC set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillora {

enum class PrinterEncoding { Cp437, Utf8 };

// "cp437" or "utf-8" (also "utf8"); nothing for another name.
std::optional<PrinterEncoding> printer_encoding_named(std::string_view name);

// The bytes the printer is sent for UTF-8 text. For code page 437 each
// character becomes its byte, and one the PC set lacks (or bytes that make
// no character) becomes "?". ASCII, and with it the printer's control
// codes, goes as it is.
std::string printer_bytes(std::string_view utf8, PrinterEncoding encoding);

}  // namespace quillora
