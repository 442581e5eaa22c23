// Key scripts: text files of keys played before the keyboard is read.
// The text is UTF-8: every character is the key of that character, except
// "<", LF and CR; "<Name>" names one key (see docs/key-scripts.md).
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
