// Loading a file into the document at the cursor.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// The block file that Enter alone at the load prompt brings back.
inline constexpr const char* DefaultBlockFile = "!BLOCK.TXT";

// mode 0: prompt for the name (Alt-L); 1: load DocumentName (start-up).
// 1 when the start-up form found no name or the user gave up at the
// not-found message; 0 otherwise.
int load_file(Editor& ed, int mode);

}  // namespace quillora
