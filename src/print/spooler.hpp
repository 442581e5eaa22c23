// Spooling: the document, or the page that holds the cursor, formatted
// into the spool file "{print}.1" line by line as the screen shows it, with
// the lines inside paragraphs justified when asked; then the job starts.
#pragma once

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

inline constexpr const char* SpoolFileName = "{print}.1";

// full_text 1: the whole document; 0: the cursor's page.
void spool_document(Editor& ed, PrintState& print, int full_text);

}  // namespace quillora
