#include "search/search_texts.hpp"


#include "store/chain.hpp"

namespace quillora {
namespace {

std::string_view text_in_pool(const Editor& ed, PoolRef block) {
  if (block == NoBlock) return {};
  return std::string_view(reinterpret_cast<const char*>(ed.pool.data(block)));
}

void give_back(Editor& ed, PoolRef& block) {
  if (block == NoBlock) return;
  ed.pool.release(block, text_in_pool(ed, block).size() + 1);
  block = NoBlock;
}

bool keep(Editor& ed, PoolRef& block, std::string_view text) {
  give_back(ed, block);
  block = copy_to_pool(ed, text.substr(0, SearchTextLimit));
  return block != NoBlock;
}

}  // namespace

std::string_view find_text(const Editor& ed) { return text_in_pool(ed, ed.FindText); }
std::string_view replace_text_of(const Editor& ed) { return text_in_pool(ed, ed.ReplaceText); }
bool has_find_text(const Editor& ed) { return !find_text(ed).empty(); }

bool keep_find_text(Editor& ed, std::string_view text) { return keep(ed, ed.FindText, text); }
bool keep_replace_text(Editor& ed, std::string_view text) {
  return keep(ed, ed.ReplaceText, text);
}

void give_back_find_text(Editor& ed) { give_back(ed, ed.FindText); }
void give_back_replace_text(Editor& ed) { give_back(ed, ed.ReplaceText); }

void forget_search_texts(Editor& ed) {
  ed.FindText = NoBlock;
  ed.ReplaceText = NoBlock;
}

}  // namespace quillora
