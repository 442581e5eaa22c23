// The remembered search and replacement texts of find and replace, kept in
// the pool (Editor::FindText and Editor::ReplaceText).
#pragma once

#include <cstddef>
#include <string_view>

#include "store/editor.hpp"

namespace quillora {

// The longest search or replacement text a user types.
inline constexpr std::size_t SearchTextLimit = 50;

// The text, or an empty view when it is absent.
std::string_view find_text(const Editor& ed);
std::string_view replace_text_of(const Editor& ed);
bool has_find_text(const Editor& ed);

// The old text is given back and `text` kept in its place. False when the
// pool has no room: the user has been told and the text is absent.
bool keep_find_text(Editor& ed, std::string_view text);
bool keep_replace_text(Editor& ed, std::string_view text);
// Given back to the pool; absent afterwards.
void give_back_find_text(Editor& ed);
void give_back_replace_text(Editor& ed);

// Both texts become absent without being given back: the pool has been
// reset as a whole for a new document.
void forget_search_texts(Editor& ed);

}  // namespace quillora
