/*
 * Answers questions about the cursor's place from its line and page counters and the node before
 * it, changing nothing.
 */
#include "editing/cursor_position.hpp"

#include "store/chain.hpp"

namespace quillora {

bool at_document_top(const Editor& ed) {
  return ed.cursor.line == 1 && ed.cursor.page == 1;
}

bool on_first_element(const Editor& ed) {
  return is_head(ed, prev_node(ed, ed.cursor.node));
}

bool follows_page_break(const Editor& ed) {
  return is_page_break(ed, prev_node(ed, ed.cursor.node));
}

bool page_break_after_text(const Editor& ed, NodeRef n) {
  if (!is_page_break(ed, n)) return false;
  NodeRef before = prev_node(ed, n);
  // An empty text before the break gives false, as does no node.
  return before != NoNode && !node_text(ed, before).empty();
}

}  // namespace quillora
