/*
 * Answers where the cursor stands and draws the window downward from it. The questions read only
 * counters and neighbouring nodes, while the drawing moves the cursor through CurrentNode,
 * CursorRow and LineNumber.
 */
#include "document/screenful.hpp"

#include "document/chain.hpp"
#include "document/display.hpp"

namespace quillora {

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
  // The NoNode test must come before node_text is asked for the neighbour's text.
  NodeRef before = prev_node(ed, n);
  return before != NoNode && !node_text(ed, before).empty();
}

void blank_text_rows(Editor& ed) {
  clear_window(ed.screen, ed.TextWindow);
}

NodeRef start_of_drawn_line(Editor& ed, NodeRef remembered) {
  if (is_page_break(ed, remembered)) return remembered;
  NodeRef from = ed.CurrentNode;
  int offset = ed.WordOffset;
  go_to_line_start(ed);
  NodeRef start = ed.CurrentNode;
  // go_to_line_start moved the cursor, so node and offset are put back.
  ed.CurrentNode = from;
  ed.WordOffset = offset;
  return start;
}

NodeRef draw_lines_down(Editor& ed) {
  NodeRef first = ed.CurrentNode;
  render_line(ed, ShowLine);
  // Taken after render_line, since the re-flow may have merged the remembered node away.
  first = start_of_drawn_line(ed, first);
  // At the bottom row the step down is skipped, leaving the cursor on the last line drawn.
  while (ed.CursorRow < LastTextRow && go_to_next_line(ed) == 0) {
    ed.CursorRow += 1;
    ed.LineNumber += 1;
    render_line(ed, ShowLine);
  }
  return first;
}

}  // namespace quillora
