// Alt-S: saving the document.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// Writes the document to DocumentName; an existing file is replaced only
// by the complete new one. The document and cursor stay as they are.
// False when the document was not written (cancelled, or the write failed).
bool save_file(Editor& ed);

}  // namespace quillora
