/*
 * Edits one word in ed.EditLine, apart from the chain, and then stores it. The gap and erase
 * helpers change only that buffer and the cursor; the chain changes when commit_edit_line rewrites
 * or removes the element at the cursor, or insert_edit_line adds one.
 */
#include "editing/edit_line.hpp"

#include "store/chain.hpp"

namespace quillora {
namespace {

// Negative positions clamp to 0, since a plain cast would turn -1 into a huge index.
std::size_t at(int position) {
  return static_cast<std::size_t>(position < 0 ? 0 : position);
}

}  // namespace

void open_gap(Editor& ed, int position) {
  ed.EditLine.insert(at(position), ' ');
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

int remove_before(Editor& ed, int position) {
  if (ed.cursor.offset == 0) {
    NodeRef before = prev_node(ed, ed.cursor.node);
    if (before == NoNode) return position;
    ed.cursor.node = before;
    position = static_cast<int>(node_text(ed, before).size()) - 1;
    ed.cursor.offset = position;
  }
  if (position > 0) ed.EditLine.erase(at(position - 1));
  ed.cursor.offset -= 1;
  return position - 1;
}

void take_word_without(Editor& ed, int position) {
  ed.EditLine.assign(node_text(ed, ed.cursor.node));
  ed.EditLine.erase(at(position));
}

void drop_front(Editor& ed, int position) {
  // The position serves as a count here: 3 on "letter" leaves "ter".
  ed.EditLine.erase(0, at(position));
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

// The word takes its new text in place: when memory runs out it keeps the
// old one, and the document loses nothing.
void commit_edit_line(Editor& ed) {
  // The end mark takes no text, so EditLine stays as it is.
  if (is_end_mark(ed, ed.cursor.node)) return;
  ed.EditLine.truncate(MaxWordLength);
  if (ed.EditLine.empty()) {
    remove_at_cursor(ed);
    return;
  }
  if (set_word_text(ed, ed.cursor.node, ed.EditLine.view())) ed.EditLine.clear();
}

void insert_edit_line(Editor& ed) {
  ed.EditLine.truncate(MaxWordLength);
  if (insert_word_at_cursor(ed, ed.EditLine.view())) ed.EditLine.clear();
}

}  // namespace quillora
