// Changes to the word in EditLine, and the quick path for typing at the
// end of the document.
#include "editing/edit_line.hpp"

#include "store/chain.hpp"

namespace quillora {

int edit_line_op(Editor& ed, int position, int operation) {
  auto at = [](int p) { return static_cast<std::size_t>(p < 0 ? 0 : p); };
  switch (operation) {
    case OpenGap:
      ed.EditLine.insert(at(position), ' ');
      place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
      return position;
    case RemoveBefore:
      if (ed.WordOffset == 0) {
        NodeRef before = prev_node(ed, ed.CurrentNode);
        if (before == NoNode) return position;
        ed.CurrentNode = before;
        position = static_cast<int>(node_text(ed, before).size()) - 1;
        ed.WordOffset = position;
      }
      if (position > 0) ed.EditLine.erase(at(position - 1));
      ed.WordOffset -= 1;
      return position - 1;
    case RemoveAt:
      ed.EditLine.assign(node_text(ed, ed.CurrentNode));
      ed.EditLine.erase(at(position));
      return position;
    case DropFront:
      ed.EditLine.erase(0, at(position));
      place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
      return position;
    default:
      return position;
  }
}

}  // namespace quillora
