// The chain's changes made where the cursor stands, the cursor following
// them, as typing and the commands make most of them.
#pragma once

#include <string_view>

#include "store/chain_changes.hpp"
#include "store/editor.hpp"

namespace quillora {

// An element goes in after CurrentNode, and the cursor moves onto it. On
// the end mark it goes in before it and the cursor stays there, at offset
// 0; a Word there joins a Word before it (a word typed at the end in pieces
// is one word), unless together they would pass the longest Word. False
// when nothing went in (an empty text, or no memory: the user has been
// told).
bool insert_word_at_cursor(Editor& ed, std::string_view text);
bool insert_separator_at_cursor(Editor& ed, int kind);
// CurrentNode goes (the head and the end mark stay). The cursor goes to the
// element before it, or to the end mark when that holds no text and the end
// mark followed; for the document's first element, to the one after it, or
// to the head when nothing is left.
void remove_at_cursor(Editor& ed);
// Node n goes, and the cursor goes to `then`.
void remove_and_go_to(Editor& ed, NodeRef n, NodeRef then);

// --- kept only for the re-flow (display/render_line, display/hyphen_prompt)
// until it moves below display; nothing else may use them. ---
// The element of `kind` goes in at the cursor, a Word with the text in
// EditLine, which is cleared when it went in.
bool insert_node(Editor& ed, int kind);
// remove_at_cursor, but the cursor stays on the head when the first element
// went and a Word is waiting in EditLine to take its place.
void delete_node(Editor& ed);
// Node n goes, EditLine is cleared, and the cursor goes to `then`.
void remove_node(Editor& ed, NodeRef n, NodeRef then);
inline bool replace_text(Editor& ed, NodeRef n, std::string_view text) {
  return set_word_text(ed, n, text);
}

}  // namespace quillora
