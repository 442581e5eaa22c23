#include "store/node_map.hpp"

#include <utility>

namespace quillora {

void NodeMap::set(PoolRef node, std::uint32_t value) {
  if (2 * (size_ + 1) > table_.size()) grow();
  std::size_t i = home(node);
  while (table_[i].node != NoBlock && table_[i].node != node) i = (i + 1) & mask();
  if (table_[i].node == NoBlock) ++size_;
  table_[i] = Entry{node, value};
}

// The entries after the gap that would no longer be found across it move
// back into it, so that no marker of a removed entry is needed.
void NodeMap::erase(PoolRef node) {
  if (table_.empty()) return;
  std::size_t gap = home(node);
  while (table_[gap].node != node) {
    if (table_[gap].node == NoBlock) return;
    gap = (gap + 1) & mask();
  }
  for (std::size_t i = (gap + 1) & mask(); table_[i].node != NoBlock; i = (i + 1) & mask()) {
    std::size_t want = home(table_[i].node);
    // Whether `want` lies cyclically in (gap, i]: then the entry stays.
    bool stays = gap < i ? (want > gap && want <= i) : (want > gap || want <= i);
    if (!stays) {
      table_[gap] = table_[i];
      gap = i;
    }
  }
  table_[gap] = Entry{};
  --size_;
}

void NodeMap::clear() {
  table_.clear();
  size_ = 0;
  shift_ = 64;
}

void NodeMap::grow() {
  std::vector<Entry> old = std::move(table_);
  std::size_t capacity = old.empty() ? 64 : 2 * old.size();
  table_.assign(capacity, Entry{});
  shift_ = 64;
  for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
  size_ = 0;
  for (const Entry& e : old) {
    if (e.node != NoBlock) set(e.node, e.value);
  }
}

}  // namespace quillora
