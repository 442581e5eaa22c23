#include "block/block_delete.hpp"

#include <string>
#include <string_view>

#include "display/menu_area.hpp"
#include "platform/key_codes.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

bool ask_to_delete(Editor& ed, bool is_move) {
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window,
        is_move ? "Move Block (Y/N)?   N" : "Delete Block (Y/N)?   N");
  window_cursor_left(ed.screen, ed.layout.menu_window);
  for (;;) {
    ed.LastKey = read_key(ed);
    switch (ed.LastKey.char_code()) {
      case 'y':
      case 'Y':
        return true;
      case 'n':
      case 'N':
      case key::Enter:
        return false;
      default:
        break;
    }
  }
}

// What a deletion takes out and puts back: the elements from `first`
// through `last`, and in their place the text kept before the block and
// the text kept after it, as one word when they fit in one.
struct Removal {
  NodeRef first = NoNode;
  NodeRef last = NoNode;
  std::string front;
  std::string back;
  // Where the cursor goes when no word is put back.
  NodeRef after = NoNode;
};

Removal plan_removal(const Editor& ed, NodeRef anchor, int anchor_offset) {
  NodeRef end = ed.cursor.node;
  int end_offset = ed.cursor.offset;
  std::string_view end_text = node_text(ed, end);
  Removal r;
  r.first = anchor;
  r.front = node_text(ed, anchor).substr(0, anchor_offset);
  // With the cursor inside its word, that word goes too and its part from
  // the cursor on is put back; else the block ends before the cursor's
  // element.
  r.last = end_offset > 0 ? end : prev_node(ed, end);
  if (end_offset > 0 && static_cast<std::size_t>(end_offset) < end_text.size()) {
    r.back = end_text.substr(end_offset);
  }
  r.after = next_node(ed, r.last);
  NodeRef before = prev_node(ed, anchor);
  if (r.front.empty() && !r.back.empty() && is_word(ed, before) &&
      text_length(ed, before) + r.back.size() <= MaxWordLength) {
    r.front = node_text(ed, before);
    r.first = before;
  }
  return r;
}

// The kept texts go in before the block, so that nothing is removed when
// there is no memory for them. The cursor ends on the word holding the
// back part, at its start.
bool insert_kept_words(Editor& ed, const Removal& r, NodeRef& cursor, int& offset) {
  ed.cursor.node = prev_node(ed, r.first);
  bool joined = r.front.size() + r.back.size() <= MaxWordLength;
  if (joined) {
    std::string word = r.front + r.back;
    if (word.empty()) return true;
    if (!insert_word_at_cursor(ed, word)) return false;
    if (!r.back.empty()) {
      cursor = ed.cursor.node;
      offset = static_cast<int>(r.front.size());
    }
    return true;
  }
  if (!insert_word_at_cursor(ed, r.front)) return false;
  NodeRef front = ed.cursor.node;
  if (!insert_word_at_cursor(ed, r.back)) {
    remove_and_go_to(ed, front, prev_node(ed, front));
    return false;
  }
  cursor = ed.cursor.node;
  offset = 0;
  return true;
}

// Whether `last` is `first` or comes after it. A block whose end lies
// before its anchor would otherwise take the rest of the document.
bool runs_forward(const Editor& ed, NodeRef first, NodeRef last) {
  for (NodeRef n = first; n != NoNode; n = next_node(ed, n)) {
    if (n == last) return true;
    if (is_end_mark(ed, n)) return false;
  }
  return false;
}

void remove_elements(Editor& ed, NodeRef first, NodeRef last) {
  for (NodeRef n = first;;) {
    NodeRef next = next_node(ed, n);
    remove_and_go_to(ed, n, next);
    if (n == last) break;
    n = next;
  }
}

}  // namespace

bool block_delete(Editor& ed, NodeRef anchor, int anchor_offset, bool is_move) {
  if (!ask_to_delete(ed, is_move)) return false;
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window, "Please wait");
  sync_cursor(ed.screen, ed.layout.menu_window);

  NodeRef end = ed.cursor.node;
  Removal r = plan_removal(ed, anchor, anchor_offset);
  if (!runs_forward(ed, r.first, r.last)) {
    ed.platform.bell();
    return false;
  }
  NodeRef cursor = r.after;
  int offset = 0;
  if (!insert_kept_words(ed, r, cursor, offset)) {
    ed.cursor.node = end;
    return false;
  }
  remove_elements(ed, r.first, r.last);
  ed.cursor.node = cursor;
  ed.cursor.offset = offset;
  return true;
}

}  // namespace quillora
