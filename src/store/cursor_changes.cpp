#include "store/cursor_changes.hpp"

#include <string>

#include "store/chain.hpp"

namespace quillora {
namespace {

// The cursor after `added` went in at it: on it, unless on the end mark.
bool follow(Editor& ed, NodeRef added) {
  if (added == NoNode) return false;
  if (!is_end_mark(ed, ed.cursor.node)) ed.cursor.node = added;
  return true;
}

// A Word of `text` joins the Word `word` before the end mark: the joined
// text is made first, so a failure leaves the chain as it was.
bool join_at_end(Editor& ed, NodeRef word, std::string_view text) {
  std::string joined(node_text(ed, word));
  joined.append(text);
  return set_word_text(ed, word, joined);
}

}  // namespace

bool insert_word_at_cursor(Editor& ed, std::string_view text) {
  if (text.empty()) return false;
  text = text.substr(0, MaxWordLength);
  if (!is_end_mark(ed, ed.cursor.node)) return follow(ed, insert_word(ed, ed.cursor.node, text));
  ed.cursor.offset = 0;
  NodeRef before = prev_node(ed, ed.doc.end_mark);
  if (is_word(ed, before) && node_text(ed, before).size() + text.size() <= MaxWordLength) {
    return join_at_end(ed, before, text);
  }
  return insert_word(ed, before, text) != NoNode;
}

bool insert_separator_at_cursor(Editor& ed, int kind) {
  if (!is_end_mark(ed, ed.cursor.node)) {
    return follow(ed, insert_separator(ed, ed.cursor.node, kind));
  }
  ed.cursor.offset = 0;
  return insert_separator(ed, prev_node(ed, ed.doc.end_mark), kind) != NoNode;
}

bool insert_soft_break_at_cursor(Editor& ed, std::uint32_t blanks) {
  NodeRef after = is_end_mark(ed, ed.cursor.node) ? prev_node(ed, ed.doc.end_mark) : ed.cursor.node;
  if (!insert_separator_at_cursor(ed, SoftBreak)) return false;
  set_break_blanks(ed, next_node(ed, after), blanks);
  return true;
}

void remove_at_cursor(Editor& ed) {
  NodeRef n = ed.cursor.node;
  if (n == NoNode || is_end_mark(ed, n) || is_head(ed, n)) return;
  NodeRef before = prev_node(ed, n);
  NodeRef after = next_node(ed, n);
  remove_element(ed, n);
  if (is_head(ed, before)) {
    ed.cursor.node = is_end_mark(ed, after) ? ed.doc.head : after;
  } else {
    ed.cursor.node = node_text(ed, before).empty() && is_end_mark(ed, after) ? ed.doc.end_mark : before;
  }
}

void remove_and_go_to(Editor& ed, NodeRef n, NodeRef then) {
  remove_element(ed, n);
  ed.cursor.node = then;
}

}  // namespace quillora
