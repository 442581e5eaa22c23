// The remembered search and replacement texts of find and replace.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Both texts become absent (a new document remembers no search).
void forget_search_texts(Editor& ed);

}  // namespace quillora
