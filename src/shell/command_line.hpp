// The command line: quillora [OPTIONS] [FILE].
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_format.hpp"
#include "platform/platform.hpp"
#include "print/print_state.hpp"

namespace quillora {

// The pool when the system can't say how much memory it has, and the
// least that a default pool is cut down to when the system won't give more.
inline constexpr std::size_t FallbackPoolBytes = 64u << 20;

struct Options {
  DisplayChoice display = DisplayChoice::Auto;
  std::optional<std::string> printer;
  // --printer-encoding; nothing: the document's own.
  std::optional<PrinterEncoding> printer_encoding;
  // Nothing: the default pool (see default_pool_bytes).
  std::optional<std::size_t> memory;
  std::vector<std::pair<char, std::string>> drives;  // drive letter (upper case), directory
  std::optional<std::string> keys_file;
  bool headless = false;
  std::optional<std::string> dump_file;
  bool dump_attrs = false;
  // --encoding, --line-ends and --form.
  FormatChoice::Reading encoding = FormatChoice::Reading::Auto;
  std::optional<LineEnds> line_ends;
  std::optional<DocumentForm> form;
  bool help = false;
  bool version = false;
  std::optional<std::string> file;
  // --print FILE: format FILE for the printer and end.
  std::optional<std::string> print_file;
  PrintOptions print;
  bool print_flags = false;  // a print setting was given
  // --dictionary NAME: the spelling dictionary, in place of the locale's.
  std::optional<std::string> dictionary;
  // --spell FILE: list FILE's misspelled words and end.
  std::optional<std::string> spell_file;
};

// The options, or nothing with a one-line reason in `error`.
std::optional<Options> parse_command_line(const std::vector<std::string>& args, std::string& error);
// "640K", "64M", "1G", "100000": bytes; nothing for a bad or zero size.
std::optional<std::size_t> parse_memory_size(std::string_view text);
// As large as the pool's offsets allow or the machine's physical memory,
// whichever is smaller: it is reserved, not touched, so a large default
// costs nothing until text fills it.
std::size_t default_pool_bytes();
// The text typed after the program's name, as the program reads it.
std::string command_tail(const Options& options);
extern const char* const UsageText;

}  // namespace quillora
