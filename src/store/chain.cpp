/*
 * Reads what a chain node is and holds, and keeps remembered places right while nodes are joined
 * or split. A node's kind comes from its text's first byte together with its marks, since the byte
 * alone can't tell a cut from a soft break or a literal character from a separator. Remembered
 * places are a stack of pointers to callers' variables, which the move and split functions rewrite
 * in place.
 */
#include "store/chain.hpp"

namespace quillora {

std::string_view node_text(const Editor& ed, NodeRef n) {
  return std::string_view(node_chars(ed, n));
}

int text_length(const Editor& ed, NodeRef n) {
  return static_cast<int>(node_text(ed, n).size());
}

unsigned char first_char(const Editor& ed, NodeRef n) {
  PoolRef text = n == NoNode ? NoBlock : text_block(ed, n);
  return text == NoBlock ? 0 : ed.doc.pool.data(text)[0];
}

std::uint32_t break_blanks(const Editor& ed, NodeRef n) {
  return is_word_cut(ed, n) ? 0 : ed.doc.node_marks.blanks(n);
}

LineEndMark line_end_mark(const Editor& ed, NodeRef n) { return ed.doc.node_marks.line_end(n); }

bool is_word_cut(const Editor& ed, NodeRef n) {
  return is_soft_break(ed, n) && ed.doc.node_marks.has(n, NodeMark::WordCut);
}

int element_kind(const Editor& ed, NodeRef n) {
  // The end mark is sorted out by its reference, as its text would otherwise pass for a Word.
  if (n == NoNode || n == ed.doc.end_mark || n == ed.doc.head) return NoKind;
  PoolRef text = text_block(ed, n);
  if (text == NoBlock) return NoKind;
  const std::uint8_t* bytes = ed.doc.pool.data(text);
  // Separators are exactly one byte long; testing the first byte for NUL keeps the second from
  // being read past an empty text.
  if (bytes[0] == 0 || bytes[1] != 0 || ed.doc.node_marks.has(n, NodeMark::LiteralText)) return Word;
  switch (bytes[0]) {
    case PageBreakChar: return PageBreak;
    case SoftBreakChar: return ed.doc.node_marks.has(n, NodeMark::WordCut) ? WordCut : SoftBreak;
    case HardReturnChar: return HardReturn;
    case HyphenBreakChar: return HyphenBreak;
    case TabChar: return TabMark;
    case BlankChar: return Blank;
    default: return Word;
  }
}

// The addresses are stored, so `node` and `offset` must outlive the watch.
NodeWatch::NodeWatch(Editor& ed, NodeRef& node, int* offset) : ed_(ed) {
  ed.doc.node_watches.push_back({&node, offset});
}
// This removes the newest entry, whichever it is: watches have to end in the reverse order of
// their creation, as locals do.
NodeWatch::~NodeWatch() {
  ed_.doc.node_watches.pop_back();
}

void move_watches(Editor& ed, NodeRef from, NodeRef into, int at) {
  for (Document::WatchedPlace& watched : ed.doc.node_watches) {
    if (*watched.node != from) continue;
    *watched.node = into;
    // With "foo" before it, `at` is 3 and offset 2 becomes 5.
    if (watched.offset != nullptr) *watched.offset += at;
  }
}

// For a cut at 4, offset 6 becomes 2 in `into` and offset 4 becomes 0, while offset 3 stays in
// `from`. A watch without an offset stays with `from` too.
void split_watches(Editor& ed, NodeRef from, int at, NodeRef into) {
  for (Document::WatchedPlace& watched : ed.doc.node_watches) {
    if (*watched.node != from || watched.offset == nullptr || *watched.offset < at) continue;
    *watched.node = into;
    *watched.offset -= at;
  }
}

PoolRef copy_to_pool(Editor& ed, std::string_view text) {
  PoolRef block = ed.doc.pool.store_text(text);
  if (block == NoBlock) report_out_of_memory(ed, "OUT OF MEMORY...press any key to continue.");
  return block;
}

void step_forward_unless_at_end(Editor& ed) {
  if (!is_end_mark(ed, ed.cursor.node)) ed.cursor.node = next_node(ed, ed.cursor.node);
}

int line_in_page(Editor& ed) {
  return ed.doc.page_index.line_in_page(ed, ed.cursor.node);
}

void go_to_top(Editor& ed) { ed.cursor.to_top(next_node(ed, ed.doc.head)); }

}  // namespace quillora
