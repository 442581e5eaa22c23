// The command-line options of a scripted print: --print FILE and the
// settings of the print options page as flags.
#pragma once

#include <string>

#include "shell/command_line.hpp"

namespace quillora {

// --print, --copies, --page-numbers, --first-page.
bool takes_print_value(const std::string& name);
// False for a bad value.
bool apply_print_value(const std::string& name, const std::string& value, Options& o);
// --justify, --no-justify, --double-spacing; false for another name.
bool apply_print_flag(const std::string& name, Options& o);

}  // namespace quillora
