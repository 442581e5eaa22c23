// Key scripts: text files of keys played before the keyboard is read.
// Every byte is the key with that code, except "<", LF and CR; "<Name>"
// names one key (see docs/key-scripts.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace quillora {

// The steps of a script, or nothing with a one-line reason in `error`.
std::optional<std::vector<ScriptStep>> parse_key_script(std::string_view text, std::string& error);

}  // namespace quillora
