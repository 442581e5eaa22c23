// What a node's one-byte text can't say by itself. A Word whose whole text
// is one break byte (a lone "─" or "∙" read from a file) would otherwise
// read as that break; a soft break made only because a word is longer than
// a line is shown as a line end but is no text of the document.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "store/memory_pool.hpp"

namespace quillora {

enum class NodeMark : std::uint8_t { LiteralText, WordCut };

class NodeMarks {
 public:
  void set(PoolRef node, NodeMark mark) { marks_[node] = mark; }
  // The node is given back to the pool: its offset may soon be another node.
  void forget(PoolRef node) {
    if (!marks_.empty()) marks_.erase(node);
  }
  void clear() { marks_.clear(); }
  // Asked of nearly every node the program passes, and nearly always of
  // an empty set: that answer is quick, and inline.
  bool has(PoolRef node, NodeMark mark) const { return !marks_.empty() && find(node, mark); }

 private:
  [[gnu::noinline]] bool find(PoolRef node, NodeMark mark) const {
    auto it = marks_.find(node);
    return it != marks_.end() && it->second == mark;
  }

  std::unordered_map<PoolRef, NodeMark> marks_;
};

}  // namespace quillora
