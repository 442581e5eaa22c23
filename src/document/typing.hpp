// Typing: words are edited in EditLine and stored back into the chain when
// a blank, Tab, Enter, Del, Backspace or a movement key ends the editing.
#pragma once

#include "document/editor.hpp"
#include "platform/key_codes.hpp"

namespace quillora {

// edit_line_op operations.
inline constexpr int OpenGap = 1;
inline constexpr int RemoveBefore = 2;
inline constexpr int RemoveAt = 3;
inline constexpr int DropFront = 4;

// The longest word typed: the 101st character is refused.
inline constexpr int TypedWordLimit = 100;

int edit_line_op(Editor& ed, int position, int operation);

// Typing at the very end of the document: echo and count only.
int append_typed_character(Editor& ed, int count, int ch);
int take_back_character(Editor& ed, int count);
// The warning for the 101st character of a word.
void refuse_long_word(Editor& ed, int hz, int colour);

int insert_editor(Editor& ed, int started_by_character);
// Put EditLine back into the chain and apply the key that ended the
// editing (a negative KeyCode for an extended key).
int store_edited_word(Editor& ed, int position, int at_start, int after_word,
                      KeyCode ending_key);
void backspace_key(Editor& ed, int offset, int ch);
void delete_key(Editor& ed, int position);
void join_across_separator(Editor& ed);
void overtype(Editor& ed, int ch);

}  // namespace quillora
