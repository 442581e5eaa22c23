// Loading a file into the document at the cursor, and saving the document.
#pragma once

#include "document/editor.hpp"

namespace quillora {

// The block file that Enter alone at the load prompt brings back.
inline constexpr const char* DefaultBlockFile = "!BLOCK.TXT";

// mode 0: prompt for the name (Alt-L); 1: load DocumentName (start-up).
// 1 when the start-up form found no name or the user gave up at the
// not-found message; 0 otherwise.
int load_file(Editor& ed, int mode);
// Writes the document to DocumentName, keeping the old file as a backup
// until the new one is complete. The document and cursor stay as they are.
void save_file(Editor& ed);

}  // namespace quillora
