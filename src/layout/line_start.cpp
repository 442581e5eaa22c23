/*
 * Walks the chain back from the cursor's element to the nearest line break or the head, then puts
 * the cursor on the element after it.
 */
#include "layout/line_start.hpp"

#include "store/chain.hpp"

namespace quillora {

void go_to_line_start(Editor& ed) {
  NodeRef n = ed.cursor.node;
  NodeRef before = prev_node(ed, n);
  if (before == NoNode) {
    ed.cursor.offset = 0;
    return;
  }
  // A line made of this one break.
  bool n_ends = is_line_break(ed, n) || is_end_mark(ed, n);
  if (n_ends && (is_line_break(ed, before) || is_end_mark(ed, before))) return;
  // The document's first element already starts its line.
  if (is_head(ed, before)) {
    ed.cursor.offset = 0;
    return;
  }
  n = before;
  while (!is_line_break(ed, n) && !is_head(ed, n) && prev_node(ed, n) != NoNode) n = prev_node(ed, n);
  ed.cursor.to_element(next_node(ed, n));
}

}  // namespace quillora
