/*
 * Holds the search and replacement texts as pool blocks, each sized by its own NUL. Both go
 * through the same helpers, which give the old block back before a new one is taken and mark an
 * absent text with NoBlock.
 */
#include "search/search_texts.hpp"

#include "store/chain.hpp"

namespace quillora {
namespace {

std::string_view text_in_pool(const Editor& ed, PoolRef block) {
  if (block == NoBlock) return {};
  return std::string_view(reinterpret_cast<const char*>(ed.doc.pool.data(block)));
}

// The NUL counts too: a 5-letter text holds 6 bytes, a kept empty text 1, an absent one 0.
std::size_t held_bytes(const Editor& ed, PoolRef block) {
  return block == NoBlock ? 0 : text_in_pool(ed, block).size() + 1;
}

void give_back(Editor& ed, PoolRef& block) {
  if (block == NoBlock) return;
  // The size is read from the text itself, so this must come while the block is still held and its
  // NUL in place.
  ed.doc.pool.release(block, held_bytes(ed, block));
  block = NoBlock;
}

// `text` must not be a view of the block itself, which is released before the copy is made.
bool keep(Editor& ed, PoolRef& block, std::string_view text) {
  give_back(ed, block);
  block = copy_to_pool(ed, text.substr(0, SearchTextLimit));
  return block != NoBlock;
}

}  // namespace

std::string_view find_text(const Editor& ed, const SearchTexts& texts) {
  return text_in_pool(ed, texts.find);
}
std::string_view replace_text_of(const Editor& ed, const SearchTexts& texts) {
  return text_in_pool(ed, texts.replacement);
}
bool has_find_text(const Editor& ed, const SearchTexts& texts) {
  // A kept empty text counts as none, just like an absent one.
  return !find_text(ed, texts).empty();
}

bool keep_find_text(Editor& ed, SearchTexts& texts, std::string_view text) {
  return keep(ed, texts.find, text);
}
bool keep_replace_text(Editor& ed, SearchTexts& texts, std::string_view text) {
  return keep(ed, texts.replacement, text);
}

void give_back_find_text(Editor& ed, SearchTexts& texts) {
  give_back(ed, texts.find);
}
void give_back_replace_text(Editor& ed, SearchTexts& texts) {
  give_back(ed, texts.replacement);
}

void forget_search_texts(SearchTexts& texts) {
  texts = SearchTexts{};
}

std::size_t search_text_bytes(const Editor& ed, const SearchTexts& texts) {
  return held_bytes(ed, texts.find) + held_bytes(ed, texts.replacement);
}

}  // namespace quillora
