// Line numbers within pages without walking from the head of the document
// every time: the line count is remembered at every few hundredth element,
// so a count walks back at most to the nearest one. What is remembered is
// forgotten whenever the chain changes.
#pragma once

#include <unordered_map>

#include "store/memory_pool.hpp"

namespace quillora {

struct Editor;

class PageIndex {
 public:
  explicit PageIndex(int lines_per_page) : lines_per_page_(lines_per_page) {}
  // The chain changed: the remembered counts no longer hold.
  void forget() { built_ = false; }
  // The line of `target` within its page (1..lines per page), counted as a
  // walk from the head of the document counts it.
  int line_in_page(const Editor& ed, PoolRef target);

 private:
  void build(const Editor& ed);

  bool built_ = false;
  int lines_per_page_;
  // The count just after every Spacing-th element.
  std::unordered_map<PoolRef, int> counts_;
};

}  // namespace quillora
