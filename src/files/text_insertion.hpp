// Text from a file or a paste inserted at the cursor, as Load inserts it:
// it never runs into a word of the document.
#pragma once

#include "files/document_format.hpp"
#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

// The document holds no element yet (a file loaded now gives it its format).
bool holds_nothing(const Editor& ed);

// Inserts the text of `file`, read in `encoding`, at the cursor; a read
// that fails is reported and what was read stays. The cursor ends on the
// first inserted element, or where it stood.
ReadEnd insert_at_cursor(Editor& ed, TextReader& file, Encoding encoding);

}  // namespace quillora
