// Loading a file into the document at the cursor, and saving the document.
#pragma once

#include "document/editor.hpp"

namespace quillora {

// mode 0: prompt for the name (Alt-L); 1: load DocumentName (start-up).
int load_file(Editor& ed, int mode);
void save_file(Editor& ed);

}  // namespace quillora
