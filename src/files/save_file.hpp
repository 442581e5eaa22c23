// Alt-S: saving the document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Writes the document to DocumentName, keeping the old file as a backup
// until the new one is complete. The document and cursor stay as they are.
void save_file(Editor& ed);

}  // namespace quillora
