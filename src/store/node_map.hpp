// A map from nodes to small numbers, made for lookups of nodes that are
// mostly absent: open addressing in one flat table, no allocation per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/memory_pool.hpp"

namespace quillora {

class NodeMap {
 public:
  static constexpr std::uint32_t None = UINT32_MAX;

  // The number kept for `node`, or None.
  std::uint32_t find(PoolRef node) const {
    if (table_.empty()) return None;
    for (std::size_t i = home(node);; i = (i + 1) & mask()) {
      if (table_[i].node == node) return table_[i].value;
      if (table_[i].node == NoBlock) return None;
    }
  }
  void set(PoolRef node, std::uint32_t value);
  void erase(PoolRef node);
  void clear();
  std::size_t size() const { return size_; }

 private:
  struct Entry {
    PoolRef node = NoBlock;
    std::uint32_t value = None;
  };

  std::size_t mask() const { return table_.size() - 1; }
  // Fibonacci hashing: nodes lie a few bytes apart, and the multiply
  // spreads them over the table.
  std::size_t home(PoolRef node) const {
    return static_cast<std::size_t>((node * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void grow();

  std::vector<Entry> table_;
  std::size_t size_ = 0;
  int shift_ = 64;
};

}  // namespace quillora
