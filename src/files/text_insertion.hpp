// Text from a file inserted at the cursor as Load inserts it, never into a
// word of the document; a paste inserted exactly at the cursor.
#pragma once

#include "files/document_format.hpp"
#include "platform/text_file.hpp"
#include "store/editor.hpp"

namespace quillora {

// The document holds no element yet (a file loaded now gives it its format).
bool holds_nothing(const Editor& ed);

// Inserts the text of `file`, read in `encoding` as `reading` says, at the
// cursor; a read that fails is reported and what was read stays. The
// cursor ends on the first inserted element, or where it stood.
ReadEnd insert_at_cursor(Editor& ed, TextReader& file, Encoding encoding, FileReading reading);
// Inserts the text of `file` exactly where the cursor is, in front of the
// character under it: a word the cursor is inside is cut there, and words
// at the text's ends join what they touch. The cursor ends on the first
// inserted character (where it stood, when nothing went in).
ReadEnd insert_exactly_at_cursor(Editor& ed, TextReader& file, Encoding encoding,
                                 FileReading reading);

}  // namespace quillora
