#include "store/chain_changes.hpp"

#include <string>
#include <utility>
#include <vector>

#include "store/chain.hpp"
#include "store/chain_appender.hpp"
#include "store/store_reports.hpp"

namespace quillora {
namespace {

constexpr const char* NoRoomMessage = "OUT OF MEMORY...press any key to continue.";

// A node of the chain takes another text: one that becomes a break, or
// stops being one, changes the line counts.
void set_linked_text(Editor& ed, NodeRef n, PoolRef text) {
  BreakKind was = break_kind(ed, n);
  chain_fields::set(ed, n, NodeField::Text, text);
  if (break_kind(ed, n) != was) ed.doc.page_index.kind_changed(ed, n);
}

void link(Editor& ed, NodeRef before, NodeRef after) {
  if (before != NoNode) chain_fields::set(ed, before, NodeField::Next, after);
  if (after != NoNode) chain_fields::set(ed, after, NodeField::Prev, before);
}

void release_node(Editor& ed, NodeRef n) {
  PoolRef text = text_block(ed, n);
  if (text != NoBlock) ed.doc.pool.release(text, node_text(ed, n).size() + 1);
  ed.doc.pool.release(n, NodeBytes);
  ed.doc.node_marks.forget(n);
}

// Places remembered in a node that goes move on to the start of the next.
void move_watches_on(Editor& ed, NodeRef gone, NodeRef next) {
  for (Document::WatchedPlace& watched : ed.doc.node_watches) {
    if (*watched.node != gone) continue;
    *watched.node = next;
    if (watched.offset != nullptr) *watched.offset = 0;
  }
}

}  // namespace

void report_out_of_memory(Editor& ed, const char* message) {
  if (ed.reports != nullptr) ed.reports->out_of_memory(ed, message);
}

void report_free_memory(Editor& ed) {
  if (ed.reports != nullptr) ed.reports->free_memory_changed(ed);
}

NodeRef insert_word(Editor& ed, NodeRef after, std::string_view text) {
  if (text.empty()) return NoNode;
  ChainAppender chain(ed, after);
  return chain.word(text) ? chain.last() : NoNode;
}

NodeRef insert_separator(Editor& ed, NodeRef after, int kind) {
  ChainAppender chain(ed, after);
  return chain.separator(kind) ? chain.last() : NoNode;
}

void remove_element(Editor& ed, NodeRef n) {
  if (n == NoNode || is_end_mark(ed, n) || is_head(ed, n)) return;
  NodeRef before = prev_node(ed, n);
  NodeRef after = next_node(ed, n);
  move_watches_on(ed, n, after);
  if (!is_soft_break(ed, n)) ed.doc.changed = true;
  ed.doc.page_index.unlinking(ed, n);
  release_node(ed, n);
  link(ed, before, after);
  // The document's first element going shows no new free memory.
  if (!is_head(ed, before)) report_free_memory(ed);
}

bool set_word_text(Editor& ed, NodeRef n, std::string_view text) {
  PoolRef block = ed.doc.pool.store_text(text.substr(0, MaxWordLength));
  if (block == NoBlock) {
    report_out_of_memory(ed, NoRoomMessage);
    return false;
  }
  PoolRef old = text_block(ed, n);
  std::size_t old_size = old == NoBlock ? 0 : node_text(ed, n).size() + 1;
  // A Word cut down to one separator's byte must not read as that separator.
  if (text.size() == 1 && is_separator_byte(static_cast<unsigned char>(text[0]))) {
    ed.doc.node_marks.set(n, NodeMark::LiteralText);
  } else {
    ed.doc.node_marks.forget(n);
  }
  set_linked_text(ed, n, block);
  ed.doc.pool.release(old, old_size);
  ed.doc.changed = true;
  if (!ed.LoadingFlag) report_free_memory(ed);
  return true;
}

bool join_words(Editor& ed, NodeRef first, NodeRef second) {
  if (!is_word(ed, first) || !is_word(ed, second)) return false;
  std::string_view a = node_text(ed, first), b = node_text(ed, second);
  if (a.size() + b.size() > MaxWordLength) return false;
  int at = static_cast<int>(a.size());
  std::string joined = std::string(a) + std::string(b);
  if (!set_word_text(ed, first, joined)) return false;
  move_watches(ed, second, first, at);
  remove_element(ed, second);
  return true;
}

void change_separator(Editor& ed, NodeRef n, int kind) {
  unsigned char byte = separator_char(kind);
  PoolRef old = text_block(ed, n);
  ed.doc.node_marks.forget(n);
  set_linked_text(ed, n, MemoryPool::shared_byte_text(byte));
  // The new byte is counted as the old one was: given back, then taken.
  ed.doc.pool.release(old, 2);
  ed.doc.pool.byte_text(byte);
  if (kind == WordCut) ed.doc.node_marks.set(n, NodeMark::WordCut);
  ed.doc.changed = true;  // a blank is text of the document
}

bool new_head_node(Editor& ed) {
  NodeRef head = ed.doc.pool.allocate(NodeBytes);
  if (head == NoNode) return false;
  chain_fields::set(ed, head, NodeField::Text, NoBlock);
  chain_fields::set(ed, head, NodeField::Next, NoNode);
  chain_fields::set(ed, head, NodeField::Prev, NoNode);
  ed.doc.head = head;
  ed.doc.end_mark = NoNode;
  ed.doc.node_marks.clear();
  ed.known_files.clear();  // a new document holds nothing of any file
  ed.doc.format = new_document_format(ed.format_choice);
  ed.doc.page_index.restart(ed);
  ed.cursor.node = head;
  return true;
}

bool make_empty_document(Editor& ed) {
  ed.cursor.node = ed.doc.head;
  ed.doc.end_mark = NoNode;
  NodeRef end = insert_word(ed, ed.doc.head, std::string(1, char(EndMarkChar)));
  if (end == NoNode) return false;
  // Whatever followed the head before is no longer the document's.
  chain_fields::set(ed, end, NodeField::Next, NoNode);
  ed.doc.end_mark = ed.cursor.node = end;
  ed.doc.changed = false;
  return true;
}

bool reserve_room(Editor& ed, std::span<const std::size_t> sizes) {
  std::vector<std::pair<PoolRef, std::size_t>> taken;
  bool room = true;
  for (std::size_t size : sizes) {
    PoolRef block = ed.doc.pool.allocate(size);
    if (block == NoBlock) {
      room = false;
      break;
    }
    taken.emplace_back(block, size);
  }
  // Given back newest first: each size is then the first of its kind
  // that the pool hands out again.
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) ed.doc.pool.release(it->first, it->second);
  if (!room) report_out_of_memory(ed, NoRoomMessage);
  return room;
}

void set_break_blanks(Editor& ed, NodeRef n, std::uint32_t blanks) {
  ed.doc.node_marks.set_blanks(n, blanks);
}

void set_line_end_mark(Editor& ed, NodeRef n, LineEndMark end) { ed.doc.node_marks.set_line_end(n, end); }

}  // namespace quillora
