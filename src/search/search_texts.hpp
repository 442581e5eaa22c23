// The remembered search and replacement texts of find and replace, kept in
// the pool between uses of the command.
#pragma once

#include <cstddef>
#include <string_view>

#include "store/editor.hpp"

namespace quillora {

// The longest search or replacement text a user types.
inline constexpr std::size_t SearchTextLimit = 50;

// Each a NUL-ended copy in the pool, or absent. The search text is kept
// after a find only when Alt-F follows; the replacement until the next
// replace command.
struct SearchTexts {
  PoolRef find = NoBlock;
  PoolRef replacement = NoBlock;
};

// The text, or an empty view when it is absent.
std::string_view find_text(const Editor& ed, const SearchTexts& texts);
std::string_view replace_text_of(const Editor& ed, const SearchTexts& texts);
bool has_find_text(const Editor& ed, const SearchTexts& texts);

// The old text is given back and `text` kept in its place. False when the
// pool has no room: the user has been told and the text is absent.
bool keep_find_text(Editor& ed, SearchTexts& texts, std::string_view text);
bool keep_replace_text(Editor& ed, SearchTexts& texts, std::string_view text);
// Given back to the pool; absent afterwards.
void give_back_find_text(Editor& ed, SearchTexts& texts);
void give_back_replace_text(Editor& ed, SearchTexts& texts);

// Both texts become absent without being given back: the pool has been
// reset as a whole for a new document.
void forget_search_texts(SearchTexts& texts);

// The pool bytes both texts take, for the store's account of the pool.
std::size_t search_text_bytes(const Editor& ed, const SearchTexts& texts);

}  // namespace quillora
