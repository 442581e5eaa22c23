#include "document/screenful.hpp"

#include "document/chain.hpp"
#include "document/display.hpp"

namespace quillora {

int text_length(const Editor& ed, NodeRef n) {
  return static_cast<int>(node_text(ed, n).size());
}

bool at_document_top(const Editor& ed) {
  return ed.LineNumber == 1 && ed.PageNumber == 1;
}

bool on_first_element(const Editor& ed) {
  return is_head(ed, prev_node(ed, ed.CurrentNode));
}

bool follows_page_break(const Editor& ed) {
  return is_page_break(ed, prev_node(ed, ed.CurrentNode));
}

bool page_break_after_text(const Editor& ed, NodeRef n) {
  if (!is_page_break(ed, n)) return false;
  NodeRef before = prev_node(ed, n);
  return before != NoNode && !node_text(ed, before).empty();
}

void blank_text_rows(Editor& ed) {
  clear_window(ed.screen, ed.TextWindow);
}

void draw_lines_down(Editor& ed) {
  for (;;) {
    render_line(ed, ShowLine);
    if (ed.CursorRow >= LastTextRow || go_to_next_line(ed) != 0) return;
    ed.CursorRow += 1;
    ed.LineNumber += 1;
  }
}

}  // namespace quillora
