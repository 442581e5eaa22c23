// Builds the help file from its readable source: the index page and the
// fourteen topic pages as UTF-8 text, each beginning with its title line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "help/help_file_layout.hpp"

namespace quillora {

struct HelpSource {
  std::string index;
  std::array<std::string, HelpTopicCount> topics;  // topic n at n - 1
};

// The help file's bytes (code page 437, LF line ends): the index first,
// each topic page at its offset, the room between pages filled with empty
// lines. Nothing, and the reason in `error`, when a page holds a character
// the screen can't show or a line that begins with "{", does not fit the
// screen, runs into the index's number field, or does not end before the
// next page's offset.
std::optional<std::string> build_help_file(const HelpSource& source, std::string& error);

}  // namespace quillora
