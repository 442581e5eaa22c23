#include "store/page_index.hpp"

#include "store/chain.hpp"

namespace quillora {
namespace {

// Elements between two remembered counts: the most a count walks back.
constexpr long Spacing = 256;

enum class Break { None, Line, Page };

Break break_kind(const Editor& ed, NodeRef n) {
  if (is_page_break(ed, n)) return Break::Page;
  return is_line_break(ed, n) ? Break::Line : Break::None;
}

// The count after `breaks` more line breaks, starting from `count`: a page
// ends after its last line.
int advance(int count, int breaks, int lines_per_page) {
  return (count - 1 + breaks) % lines_per_page + 1;
}

}  // namespace

void PageIndex::build(const Editor& ed) {
  counts_.clear();
  int count = 1;
  long seen = 0;
  for (NodeRef n = next_node(ed, ed.HeadNode); n != NoNode; n = next_node(ed, n)) {
    Break b = break_kind(ed, n);
    if (b == Break::Page) {
      count = 1;
    } else if (b == Break::Line) {
      count = advance(count, 1, lines_per_page_);
    }
    if (++seen % Spacing == 0) counts_.emplace(n, count);
  }
  built_ = true;
}

int PageIndex::line_in_page(const Editor& ed, PoolRef target) {
  if (target == NoNode) target = ed.EndMark;
  if (is_head(ed, target) || is_page_break(ed, target)) return 1;
  if (!built_) build(ed);
  int breaks = 0;
  for (NodeRef n = prev_node(ed, target);; n = prev_node(ed, n)) {
    if (n == NoNode || is_head(ed, n)) return advance(1, breaks, lines_per_page_);
    Break b = break_kind(ed, n);
    if (b == Break::Page) return advance(1, breaks, lines_per_page_);
    if (auto it = counts_.find(n); it != counts_.end()) {
      return advance(it->second, breaks, lines_per_page_);
    }
    if (b == Break::Line) ++breaks;
  }
}

}  // namespace quillora
