#include "store/chain.hpp"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "store/store_reports.hpp"

namespace quillora {
namespace {

enum Field { TextField = 0, NextField = 1, PrevField = 2 };

PoolRef get(const Editor& ed, NodeRef n, Field f) { return chain_fields::get(ed, n, f); }

void set(Editor& ed, NodeRef n, Field f, PoolRef value) { chain_fields::set(ed, n, f, value); }

// A node of the chain takes another text: one that becomes a break, or
// stops being one, changes the line counts.
void set_linked_text(Editor& ed, NodeRef n, PoolRef text) {
  BreakKind was = break_kind(ed, n);
  set(ed, n, TextField, text);
  if (break_kind(ed, n) != was) ed.page_index.kind_changed(ed, n);
}

void link(Editor& ed, NodeRef before, NodeRef after) {
  if (before != NoNode) set(ed, before, NextField, after);
  if (after != NoNode) set(ed, after, PrevField, before);
}

void release_node(Editor& ed, NodeRef n) {
  PoolRef text = get(ed, n, TextField);
  if (text != NoBlock) ed.pool.release(text, node_text(ed, n).size() + 1);
  ed.pool.release(n, NodeBytes);
  ed.node_marks.forget(n);
}

void out_of_memory(Editor& ed, const char* message) {
  if (ed.reports != nullptr) ed.reports->out_of_memory(ed, message);
  ed.OutOfMemory = true;
}

void report_free_memory(Editor& ed) {
  if (ed.reports != nullptr) ed.reports->free_memory_changed(ed);
}

// A word typed in pieces at the end of the document becomes one Word: the
// piece in EditLine joins the Word before the end mark. The joined text is
// made first, so a failure leaves the chain as it was; a join that would
// pass the longest Word keeps the pieces as two Words rather than cut one.
enum class Join { Declined, Joined, Failed };

Join join_at_end(Editor& ed, NodeRef word, std::string_view piece) {
  std::string_view old = node_text(ed, word);
  if (old.size() + piece.size() > MaxWordLength) return Join::Declined;
  ed.WorkLine.assign(old);
  ed.WorkLine.append(piece);
  ed.EditLine.assign(ed.WorkLine.view());
  ed.WorkLine.clear();
  PoolRef text = ed.pool.store_text(ed.EditLine.view());
  if (text == NoBlock) {
    out_of_memory(ed, "OUT OF MEMORY...press any key to continue.");
    return Join::Failed;
  }
  PoolRef old_text = get(ed, word, TextField);
  set_linked_text(ed, word, text);
  ed.pool.release(old_text, old.size() + 1);
  ed.node_marks.forget(word);  // its text is no longer one byte
  ed.EditLine.clear();
  ed.Changed = true;
  return Join::Joined;
}

}  // namespace


std::string_view node_text(const Editor& ed, NodeRef n) { return std::string_view(node_chars(ed, n)); }



int text_length(const Editor& ed, NodeRef n) { return static_cast<int>(node_text(ed, n).size()); }

unsigned char first_char(const Editor& ed, NodeRef n) {
  PoolRef text = n == NoNode ? NoBlock : get(ed, n, TextField);
  return text == NoBlock ? 0 : ed.pool.data(text)[0];
}

std::uint32_t break_blanks(const Editor& ed, NodeRef n) {
  return is_word_cut(ed, n) ? 0 : ed.node_marks.blanks(n);
}

void set_break_blanks(Editor& ed, NodeRef n, std::uint32_t blanks) {
  ed.node_marks.set_blanks(n, blanks);
}

LineEndMark line_end_mark(const Editor& ed, NodeRef n) { return ed.node_marks.line_end(n); }

void set_line_end_mark(Editor& ed, NodeRef n, LineEndMark end) { ed.node_marks.set_line_end(n, end); }

bool is_word_cut(const Editor& ed, NodeRef n) {
  return is_soft_break(ed, n) && ed.node_marks.has(n, NodeMark::WordCut);
}

int element_kind(const Editor& ed, NodeRef n) {
  if (n == NoNode || n == ed.EndMark || n == ed.HeadNode) return NoKind;
  PoolRef text = get(ed, n, TextField);
  if (text == NoBlock) return NoKind;
  const std::uint8_t* bytes = ed.pool.data(text);
  if (bytes[0] == 0 || bytes[1] != 0 || ed.node_marks.has(n, NodeMark::LiteralText)) return Word;
  switch (bytes[0]) {
    case PageBreakChar: return PageBreak;
    case SoftBreakChar: return ed.node_marks.has(n, NodeMark::WordCut) ? WordCut : SoftBreak;
    case HardReturnChar: return HardReturn;
    case HyphenBreakChar: return HyphenBreak;
    case TabChar: return TabMark;
    case BlankChar: return Blank;
    default: return Word;
  }
}

NodeWatch::NodeWatch(Editor& ed, NodeRef& node, int* offset) : ed_(ed) {
  ed.node_watches.push_back({&node, offset});
}
NodeWatch::~NodeWatch() { ed_.node_watches.pop_back(); }

namespace {

// insert_node with the Word's text given.
bool insert_element(Editor& ed, int kind, std::string_view word) {
  if (kind == Word && word.empty()) return false;
  if (is_end_mark(ed, ed.CurrentNode)) {
    ed.WordOffset = 0;
    NodeRef before = prev_node(ed, ed.EndMark);
    Join join =
        kind == Word && is_word(ed, before) ? join_at_end(ed, before, word) : Join::Declined;
    if (join != Join::Declined) {
      if (join == Join::Joined && !ed.LoadingFlag) report_free_memory(ed);
      return join == Join::Joined;
    }
  }
  ChainAppender chain(ed);
  return kind == Word ? chain.word(word) : chain.separator(kind);
}

}  // namespace

bool insert_node(Editor& ed, int kind) {
  ed.EditLine.truncate(MaxWordLength);
  return insert_element(ed, kind, kind == Word ? ed.EditLine.view() : std::string_view());
}

void change_separator(Editor& ed, NodeRef n, int kind) {
  unsigned char byte = separator_char(kind);
  PoolRef old = get(ed, n, TextField);
  ed.node_marks.forget(n);
  set_linked_text(ed, n, MemoryPool::shared_byte_text(byte));
  // The new byte is counted as the old one was: given back, then taken.
  ed.pool.release(old, 2);
  ed.pool.byte_text(byte);
  if (kind == WordCut) ed.node_marks.set(n, NodeMark::WordCut);
  ed.Changed = true;  // a blank is text of the document
}

ChainAppender::ChainAppender(Editor& ed)
    : ed_(ed),
      at_end_(is_end_mark(ed, ed.CurrentNode)),
      last_(at_end_ ? prev_node(ed, ed.EndMark) : ed.CurrentNode),
      after_(next_node(ed, last_)) {}

ChainAppender::~ChainAppender() {
  if (!added_) return;
  ed_.CurrentNode = at_end_ ? ed_.EndMark : last_;
  ed_.EditLine.clear();
  if (changed_) ed_.Changed = true;
  if (!ed_.LoadingFlag) report_free_memory(ed_);
}

bool ChainAppender::no_room(NodeRef node) {
  // A node without its text is given back at once: every linked node
  // keeps a text.
  if (node != NoNode) ed_.pool.release(node, NodeBytes);
  // The cursor stands where the elements so far have left it.
  if (added_) ed_.CurrentNode = at_end_ ? ed_.EndMark : last_;
  out_of_memory(ed_, node == NoNode ? "OUT OF MEMORY...press key to continue."
                                    : "OUT OF MEMORY...press any key to continue.");
  return false;
}

void move_watches(Editor& ed, NodeRef from, NodeRef into, int at) {
  for (Editor::WatchedPlace& watched : ed.node_watches) {
    if (*watched.node != from) continue;
    *watched.node = into;
    if (watched.offset != nullptr) *watched.offset += at;
  }
}

void split_watches(Editor& ed, NodeRef from, int at, NodeRef into) {
  for (Editor::WatchedPlace& watched : ed.node_watches) {
    if (*watched.node != from || watched.offset == nullptr || *watched.offset < at) continue;
    *watched.node = into;
    *watched.offset -= at;
  }
}

void delete_node(Editor& ed) {
  NodeRef n = ed.CurrentNode;
  if (n == NoNode || is_end_mark(ed, n) || is_head(ed, n)) return;
  NodeRef before = prev_node(ed, n);
  NodeRef after = next_node(ed, n);
  for (Editor::WatchedPlace& watched : ed.node_watches) {
    if (*watched.node != n) continue;
    *watched.node = after;
    if (watched.offset != nullptr) *watched.offset = 0;
  }
  if (!is_soft_break(ed, n)) ed.Changed = true;
  ed.page_index.unlinking(ed, n);
  release_node(ed, n);
  if (is_head(ed, before)) {
    link(ed, ed.HeadNode, after);
    if (is_end_mark(ed, after)) {
      set(ed, ed.EndMark, NextField, NoNode);
      ed.CurrentNode = ed.HeadNode;
    } else {
      ed.CurrentNode = ed.EditLine.empty() ? after : ed.HeadNode;
    }
    return;
  }
  link(ed, before, after);
  ed.CurrentNode = before;
  report_free_memory(ed);
  if (node_text(ed, before).empty() && is_end_mark(ed, after)) ed.CurrentNode = ed.EndMark;
}

void remove_node(Editor& ed, NodeRef n, NodeRef then) {
  ed.CurrentNode = n;
  ed.EditLine.clear();
  delete_node(ed);
  ed.CurrentNode = then;
}

void step_forward_unless_at_end(Editor& ed) {
  if (!is_end_mark(ed, ed.CurrentNode)) ed.CurrentNode = next_node(ed, ed.CurrentNode);
}

bool reserve_room(Editor& ed, std::span<const std::size_t> sizes) {
  std::vector<std::pair<PoolRef, std::size_t>> taken;
  bool room = true;
  for (std::size_t size : sizes) {
    PoolRef block = ed.pool.allocate(size);
    if (block == NoBlock) {
      room = false;
      break;
    }
    taken.emplace_back(block, size);
  }
  // Given back newest first: each size is then the first of its kind
  // that the pool hands out again.
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) ed.pool.release(it->first, it->second);
  if (!room) out_of_memory(ed, "OUT OF MEMORY...press any key to continue.");
  return room;
}

bool replace_text(Editor& ed, NodeRef n, std::string_view text) {
  PoolRef block = ed.pool.store_text(text.substr(0, MaxWordLength));
  if (block == NoBlock) {
    out_of_memory(ed, "OUT OF MEMORY...press any key to continue.");
    return false;
  }
  PoolRef old = get(ed, n, TextField);
  std::size_t old_size = old == NoBlock ? 0 : node_text(ed, n).size() + 1;
  // A Word cut down to one separator's byte must not read as that separator.
  if (text.size() == 1 && is_separator_byte(static_cast<unsigned char>(text[0]))) {
    ed.node_marks.set(n, NodeMark::LiteralText);
  }
  set_linked_text(ed, n, block);
  ed.pool.release(old, old_size);
  ed.Changed = true;
  if (!ed.LoadingFlag) report_free_memory(ed);
  return true;
}

bool join_words(Editor& ed, NodeRef first, NodeRef second) {
  if (!is_word(ed, first) || !is_word(ed, second)) return false;
  std::string_view a = node_text(ed, first), b = node_text(ed, second);
  if (a.size() + b.size() > MaxWordLength) return false;
  int at = static_cast<int>(a.size());
  std::string joined = std::string(a) + std::string(b);
  if (!replace_text(ed, first, joined)) return false;
  move_watches(ed, second, first, at);
  remove_node(ed, second, first);
  return true;
}

PoolRef copy_to_pool(Editor& ed, std::string_view text) {
  PoolRef block = ed.pool.store_text(text);
  if (block == NoBlock) out_of_memory(ed, "OUT OF MEMORY...press any key to continue.");
  return block;
}

// The word takes its new text in place: when memory runs out it keeps the
// old one, and the document loses nothing.
void commit_edit_line(Editor& ed) {
  if (is_end_mark(ed, ed.CurrentNode)) return;
  ed.EditLine.truncate(MaxWordLength);
  if (ed.EditLine.empty()) {
    delete_node(ed);
    return;
  }
  if (replace_text(ed, ed.CurrentNode, ed.EditLine.view())) ed.EditLine.clear();
}

void free_node_text(Editor& ed) {
  NodeRef n = ed.CurrentNode;
  PoolRef text = get(ed, n, TextField);
  if (text == NoBlock) return;
  std::size_t size = node_text(ed, n).size() + 1;
  set_linked_text(ed, n, NoBlock);
  ed.pool.release(text, size);
}

int line_in_page(Editor& ed) { return ed.page_index.line_in_page(ed, ed.CurrentNode); }

void go_to_top(Editor& ed) {
  ed.CurrentNode = next_node(ed, ed.HeadNode);
  ed.WordOffset = 0;
  ed.CursorCol = ed.LeftMargin;
  ed.LineNumber = 1;
  ed.CursorRow = 0;
  ed.PageNumber = 1;
}

void new_screen_line(Editor& ed) {
  ed.CursorCol = ed.LeftMargin;
  ed.LineNumber += 1;
  ed.CursorRow += 1;
}

bool new_head_node(Editor& ed) {
  NodeRef head = ed.pool.allocate(NodeBytes);
  if (head == NoNode) return false;
  set(ed, head, TextField, NoBlock);
  set(ed, head, NextField, NoNode);
  set(ed, head, PrevField, NoNode);
  ed.HeadNode = head;
  ed.EndMark = NoNode;
  ed.node_marks.clear();
  ed.known_files.clear();  // a new document holds nothing of any file
  ed.document_format = new_document_format(ed.format_choice);
  ed.page_index.restart(ed);
  ed.CurrentNode = head;
  return true;
}

bool make_empty_document(Editor& ed) {
  ed.CurrentNode = ed.HeadNode;
  ed.EndMark = NoNode;
  ed.EditLine.assign(std::string(1, char(EndMarkChar)));
  insert_node(ed, Word);
  if (ed.CurrentNode == ed.HeadNode) return false;
  ed.EndMark = ed.CurrentNode;
  set(ed, ed.EndMark, NextField, NoNode);
  ed.Changed = false;
  return true;
}

}  // namespace quillora
