// Typewriter mode: typed lines and printer codes straight to the printer.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void typewriter_command(Editor& ed);

}  // namespace quillora
