// File names as the user types them (DOS form: CP437 bytes, "\" or "/"
// between directories, an optional drive letter) and as the host file
// system spells them (UTF-8, "/"). Pure text functions; the disk layer
// does the looking up.
#pragma once

#include <string>
#include <string_view>

namespace quillora {

struct DriveAndPath {
  char drive = 0;  // 'A'..'Z', or 0 when the name has no drive
  std::string_view path;
};

// "b:\docs\x.txt" -> 'B' and "\docs\x.txt".
DriveAndPath split_drive(std::string_view dos_name);
bool is_separator(char c);

// One name component, CP437 bytes to UTF-8.
std::string dos_to_host(std::string_view dos_component);
// One host name component, UTF-8 to CP437; "?" for what CP437 lacks and
// for bytes that are not UTF-8.
std::string host_to_dos(std::string_view host_component);

// Equal but for the case of the letters A-Z.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// DOS wildcards, case-insensitive: "?" one character, "*" any run of
// characters; a pattern ending in ".*" also matches the name without an
// extension, so "*.*" matches every name; a pattern ending in "." matches
// names without a dot only.
bool wildcard_match(std::string_view pattern, std::string_view name);

// The longest name the directory list shows.
inline constexpr std::size_t ShortNameLength = 12;
// A name that fits the list: itself when it has at most 12 characters,
// else its start, "~" and its extension (the extension only when short).
std::string short_name(std::string_view dos_name);

// A name cut to fit `width` cells for showing: itself when it fits, else
// "..." and its end, which holds the file's own name.
std::string shown_end(std::string_view dos_name, std::size_t width);

}  // namespace quillora
