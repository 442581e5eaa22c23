// The word being edited in EditLine, the insert editor's own buffer, and
// how it goes back into the chain.
#pragma once

#include "store/editor.hpp"

namespace quillora {

// A blank opens at `position`, to be typed over.
void open_gap(Editor& ed, int position);
// The character before `position` goes; on a word's first character the
// cursor first steps back to the end of the element before it. Returns the
// new position.
int remove_before(Editor& ed, int position);
// EditLine holds the word at the cursor without its character at `position`.
void take_word_without(Editor& ed, int position);
// The characters before `position` go.
void drop_front(Editor& ed, int position);

// cursor.node (a Word) takes the text in EditLine, which is then cleared,
// or goes when EditLine is empty. When memory runs out the word keeps its
// text (the user has been told) and EditLine its own.
void commit_edit_line(Editor& ed);

// EditLine goes in at the cursor as a Word (store/cursor_changes), and is
// cleared when it went in.
void insert_edit_line(Editor& ed);

}  // namespace quillora
