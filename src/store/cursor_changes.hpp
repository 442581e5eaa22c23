// The chain's changes made where the cursor stands, the cursor following
// them, as typing and the commands make most of them.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/chain_changes.hpp"
#include "store/editor.hpp"

namespace quillora {

// An element goes in after cursor.node, and the cursor moves onto it. On
// the end mark it goes in before it and the cursor stays there, at offset
// 0; a Word there joins a Word before it (a word typed at the end in pieces
// is one word), unless together they would pass the longest Word. False
// when nothing went in (an empty text, or no memory: the user has been
// told).
bool insert_word_at_cursor(Editor& ed, std::string_view text);
bool insert_separator_at_cursor(Editor& ed, int kind);
// A SoftBreak that stands for `blanks` blanks in a plain document's file
// (a soft break made for a typed blank stands for it: one).
bool insert_soft_break_at_cursor(Editor& ed, std::uint32_t blanks);
// cursor.node goes (the head and the end mark stay). The cursor goes to the
// element before it, or to the end mark when that holds no text and the end
// mark followed; for the document's first element, to the one after it, or
// to the head when nothing is left.
void remove_at_cursor(Editor& ed);
// Node n goes, and the cursor goes to `then`.
void remove_and_go_to(Editor& ed, NodeRef n, NodeRef then);

}  // namespace quillora
