// The document chain: node fields, element kinds, and the store
// operations through which every change to the document passes.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "store/editor.hpp"

namespace quillora {

// Node bytes taken from the pool: text, next and previous, 32 bits each.
inline constexpr std::size_t NodeBytes = 12;
// The longest text a Word holds.
inline constexpr std::size_t MaxWordLength = 135;

// Separator bytes.
inline constexpr unsigned char PageBreakChar = 0x0C;
inline constexpr unsigned char SoftBreakChar = 0xF9;
inline constexpr unsigned char HardReturnChar = 0x0D;
inline constexpr unsigned char HyphenBreakChar = 0xC4;
inline constexpr unsigned char TabChar = 0x09;
inline constexpr unsigned char BlankChar = 0x20;
inline constexpr unsigned char EndMarkChar = 0xFF;

// --- node fields (read on every step through the chain: defined below,
// inline) ---
NodeRef next_node(const Editor& ed, NodeRef n);
NodeRef prev_node(const Editor& ed, NodeRef n);
// The node's text; empty for a node without one (the head node).
std::string_view node_text(const Editor& ed, NodeRef n);
// The node's text as it lies in the pool, ended by a NUL, for a reader
// that goes through it once anyway and need not measure it first.
const char* node_chars(const Editor& ed, NodeRef n);
// The pool block holding the node's text, NoBlock for a node without one.
PoolRef text_block(const Editor& ed, NodeRef n);
// The first byte of the text, 0 for a node without text.
unsigned char first_char(const Editor& ed, NodeRef n);

// The length of a node's text.
int text_length(const Editor& ed, NodeRef n);

// --- element kinds ---
bool is_end_mark(const Editor& ed, NodeRef n);
bool is_head(const Editor& ed, NodeRef n);
bool is_page_break(const Editor& ed, NodeRef n);
bool is_soft_break(const Editor& ed, NodeRef n);
bool is_hard_return(const Editor& ed, NodeRef n);
bool is_hyphen_break(const Editor& ed, NodeRef n);
bool is_tab(const Editor& ed, NodeRef n);
bool is_blank(const Editor& ed, NodeRef n);
// A SoftBreak made only because a word is longer than a line: it ends the
// screen line, but the word goes on in the text.
bool is_word_cut(const Editor& ed, NodeRef n);
// HardReturn, PageBreak, SoftBreak or HyphenBreak.
bool is_line_break(const Editor& ed, NodeRef n);
// Whether node n ends a line (Line), a line and its page (Page), or
// neither (BreakKind is the page index's).
BreakKind break_kind(const Editor& ed, NodeRef n);
// One of the six one-byte separators.
bool is_separator(const Editor& ed, NodeRef n);
// A Word: neither head, end mark nor separator.
bool is_word(const Editor& ed, NodeRef n);
// What element n is, in one look at its text: its NodeKind, or NoKind for
// the head node, the end mark and no node at all.
inline constexpr int NoKind = 0;
int element_kind(const Editor& ed, NodeRef n);

// Keeps a remembered place valid while lines are re-flowed around it: when
// the node is deleted, the reference moves to the node that took its place,
// at its start (offset 0).
class NodeWatch {
 public:
  NodeWatch(Editor& ed, NodeRef& node, int* offset = nullptr);
  ~NodeWatch();
  NodeWatch(const NodeWatch&) = delete;
  NodeWatch& operator=(const NodeWatch&) = delete;

 private:
  Editor& ed_;
};

// The text of node `from` now stands at `at` in node `into` (two Words
// joined): places remembered in `from` follow their characters.
void move_watches(Editor& ed, NodeRef from, NodeRef into, int at);
// Node `from` was cut at `at` and its text from there on now starts node
// `into`: places remembered at or after the cut follow their characters.
void split_watches(Editor& ed, NodeRef from, int at, NodeRef into);

// What a break writes in a plain document's file (see NodeMarks): the
// blanks soft break n took the place of, and the line end of hard return
// or page break n where it is not the document's.
std::uint32_t break_blanks(const Editor& ed, NodeRef n);
void set_break_blanks(Editor& ed, NodeRef n, std::uint32_t blanks);
LineEndMark line_end_mark(const Editor& ed, NodeRef n);
void set_line_end_mark(Editor& ed, NodeRef n, LineEndMark end);

// --- store operations ---
// Delete node n (with nothing waiting in EditLine); the cursor goes to `then`.
void remove_node(Editor& ed, NodeRef n, NodeRef then);
// One node forward, unless the cursor is on the end mark.
void step_forward_unless_at_end(Editor& ed);
// True when the element went in; without memory for it nothing changes
// and the user is told (OutOfMemory is set).
bool insert_node(Editor& ed, int kind);
void delete_node(Editor& ed);
// Separator n, a Blank or a SoftBreak, becomes a separator of `kind` in
// place. Every separator's text is one shared byte, so this takes no
// memory and can't fail: a blank becomes a line's break, or a break a
// blank, without the words beside it ever touching.
void change_separator(Editor& ed, NodeRef n, int kind);

// Many elements added in a row where insert_node would put them (a file
// being loaded; insert_node is one of them): each is linked after the one
// before, with the cursor and edit-line upkeep left until the end. The
// chain and its page index are whole after every element. A Word is never
// joined to a Word before it: a caller adding several puts separators
// between them.
class ChainAppender {
 public:
  explicit ChainAppender(Editor& ed);
  // Leaves the cursor as insert_node would have after the last element.
  ~ChainAppender();
  ChainAppender(const ChainAppender&) = delete;
  ChainAppender& operator=(const ChainAppender&) = delete;

  // A Word of `text` (1 to MaxWordLength bytes; more are cut) or a
  // separator of `kind`; false when memory has run out: then nothing of it
  // is linked, the user is told and OutOfMemory is set.
  bool word(std::string_view text);
  bool separator(int kind);
  // The element added last (the one before the first when none was).
  NodeRef last() const { return last_; }

 private:
  // Node `node` with text `text` goes in after the last element.
  void link(NodeRef node, PoolRef text, BreakKind kind);
  // The pool had no room for the node (NoNode) or for the text of `node`.
  bool no_room(NodeRef node);

  friend class PlainAppender;

  Editor& ed_;
  // The cursor was on the end mark: elements go in before it, and the
  // cursor stays there.
  bool at_end_;
  NodeRef last_;
  NodeRef after_;
  bool added_ = false;
  bool changed_ = false;
};

// Words, blanks and hard returns added in a row after what a
// ChainAppender has added,
// as it would add them, for the bulk of a file being loaded: the pool's,
// the chain's and the page index's upkeep is kept in the object's own
// fields and handed over by flush(). The object lives on its user's stack
// and no address of it is ever taken, so that the compiler can keep those
// fields in registers. Until flush(), nothing else may use the appender,
// the pool or the chain.
class PlainAppender {
 public:
  explicit PlainAppender(ChainAppender& chain);
  // A Word of `text` (1 to MaxWordLength bytes), a Blank or a HardReturn;
  // false when it
  // can't be added here (the pool or the page index needs a look, or the
  // word is one separator's byte): then flush() and add it through the
  // ChainAppender. The bytes up to `readable` after the text can be read.
  bool word(const char* text, std::size_t length, const char* readable);
  bool blank();
  bool hard_return();
  // Hands everything over: the appender, pool and page index are as if
  // each element had been added through the ChainAppender. The object can
  // go on adding afterwards.
  void flush();

 private:
  // Takes a node (and `text_bytes` after it) from the untouched end,
  // counted as `counted` bytes, and links it after the last; false when
  // there is no room for it.
  bool link(PoolRef text, std::size_t text_bytes, std::size_t counted);

  ChainAppender* chain_;
  std::uint8_t* base_;
  PoolRef after_;
  PoolRef last_;
  // The pool's untouched end, the bytes that may still be counted and the
  // nodes the page index still has room for: now, and at the last flush.
  std::size_t end_;
  std::size_t free_;
  std::uint32_t index_room_;
  std::size_t flushed_end_;
  std::size_t flushed_free_;
  std::uint32_t flushed_index_room_;
  // Hard returns linked since the last flush.
  std::uint32_t line_breaks_ = 0;
};

// Whether the pool can hand out blocks of all these sizes at once. A
// change of several steps asks first, so that it is made whole or not at
// all: the blocks are given back at once, and until something else is
// taken from the pool, requests of those sizes are sure to succeed. When
// there is no room the user is told.
bool reserve_room(Editor& ed, std::span<const std::size_t> sizes);
inline bool reserve_room(Editor& ed, std::initializer_list<std::size_t> sizes) {
  return reserve_room(ed, std::span<const std::size_t>(sizes.begin(), sizes.size()));
}
// Node n takes `text` (not empty) in place of its own. The new text is
// stored before the old one is given back: when memory runs out the node
// keeps its text, the user is told, and false is returned.
bool replace_text(Editor& ed, NodeRef n, std::string_view text);
// The Word `second`, which follows the Word `first`, joins it: `first`
// takes both texts, `second` goes, and places remembered in `second`
// follow their characters; the cursor is left on `first`. Two Words too
// long together for one, or whose joined text finds no room (the user is
// told), stay side by side, which is still one word in the text: false.
bool join_words(Editor& ed, NodeRef first, NodeRef second);
// A NUL-ended copy of `text` in the pool (given back with text.size() + 1
// bytes), or NoBlock when there is no room: then the user is told, as when
// a change to the chain fails.
PoolRef copy_to_pool(Editor& ed, std::string_view text);
// CurrentNode (a Word) takes the text in EditLine, or goes when it is empty.
void commit_edit_line(Editor& ed);
void free_node_text(Editor& ed);
int line_in_page(Editor& ed);
void go_to_top(Editor& ed);
void new_screen_line(Editor& ed);
// A new head node with all fields absent; false when the pool can't hold it.
bool new_head_node(Editor& ed);
// The end mark after the head node, the cursor on it; false when the pool
// can't hold it.
bool make_empty_document(Editor& ed);

// --- the inline definitions ---

namespace chain_fields {
// Node fields: text, next and previous, 32 bits each, from the node's
// first byte on.
inline PoolRef read(const std::uint8_t* node, int field) {
  PoolRef value;
  std::memcpy(&value, node + 4 * field, sizeof value);
  return value;
}
inline void write(std::uint8_t* node, int field, PoolRef value) {
  std::memcpy(node + 4 * field, &value, sizeof value);
}
inline PoolRef get(const Editor& ed, NodeRef n, int field) { return read(ed.pool.data(n), field); }
inline void set(Editor& ed, NodeRef n, int field, PoolRef value) { write(ed.pool.data(n), field, value); }
}  // namespace chain_fields

// The chain for a walk that reads it through and stores much elsewhere as
// it goes (a document being saved). The pool's base and the end mark are
// held here, not read from the editor at each node: stores through a byte
// pointer could change any object as far as the compiler knows, and it
// would load them again after every one.
class ChainWalk {
 public:
  explicit ChainWalk(const Editor& ed) : pool_(ed.pool.data(NoBlock)), end_mark_(ed.EndMark) {}
  NodeRef next(NodeRef n) const { return chain_fields::read(pool_ + n, 1); }
  bool is_end_mark(NodeRef n) const { return n == end_mark_; }
  // The text of a node other than the head, ended by a NUL.
  const char* text(NodeRef n) const {
    return reinterpret_cast<const char*>(pool_ + chain_fields::read(pool_ + n, 0));
  }

 private:

  const std::uint8_t* pool_;
  NodeRef end_mark_;
};

inline NodeRef next_node(const Editor& ed, NodeRef n) { return chain_fields::get(ed, n, 1); }
inline NodeRef prev_node(const Editor& ed, NodeRef n) { return chain_fields::get(ed, n, 2); }
inline PoolRef text_block(const Editor& ed, NodeRef n) { return chain_fields::get(ed, n, 0); }

inline const char* node_chars(const Editor& ed, NodeRef n) {
  PoolRef text = n == NoNode ? NoBlock : text_block(ed, n);
  if (text == NoBlock) return "";
  return reinterpret_cast<const char*>(ed.pool.data(text));
}

inline bool is_end_mark(const Editor& ed, NodeRef n) { return n != NoNode && n == ed.EndMark; }
inline bool is_head(const Editor& ed, NodeRef n) { return n != NoNode && n == ed.HeadNode; }

// The byte of a separator element; 0 for a Word, the head and the end
// mark. A Word may begin with a separator's byte ("ć" in UTF-8 starts with
// 0xC4) or even be that byte alone: its node is marked.
inline unsigned char separator_byte(const Editor& ed, NodeRef n) {
  if (n == NoNode || n == ed.EndMark) return 0;
  PoolRef text = text_block(ed, n);
  if (text == NoBlock) return 0;
  const std::uint8_t* bytes = ed.pool.data(text);
  switch (bytes[0]) {
    case PageBreakChar:
    case SoftBreakChar:
    case HardReturnChar:
    case HyphenBreakChar:
    case TabChar:
    case BlankChar: break;
    default: return 0;
  }
  if (bytes[1] != 0 || ed.node_marks.has(n, NodeMark::LiteralText)) return 0;
  return bytes[0];
}

// Asked of every node a count of lines walks over: the byte is looked at
// first, and only a break's byte is asked whether it is a break.
inline BreakKind break_kind(const Editor& ed, NodeRef n) {
  if (n == NoNode || n == ed.EndMark) return BreakKind::None;
  PoolRef text = text_block(ed, n);
  if (text == NoBlock) return BreakKind::None;
  const std::uint8_t* bytes = ed.pool.data(text);
  BreakKind kind = BreakKind::None;
  switch (bytes[0]) {
    case PageBreakChar: kind = BreakKind::Page; break;
    case HardReturnChar:
    case SoftBreakChar:
    case HyphenBreakChar: kind = BreakKind::Line; break;
    default: return BreakKind::None;
  }
  if (bytes[1] != 0 || ed.node_marks.has(n, NodeMark::LiteralText)) return BreakKind::None;
  return kind;
}

// The kinds of element are asked of nearly every node a walk passes.
inline bool is_page_break(const Editor& ed, NodeRef n) {
  return separator_byte(ed, n) == PageBreakChar;
}
inline bool is_soft_break(const Editor& ed, NodeRef n) {
  return separator_byte(ed, n) == SoftBreakChar;
}
inline bool is_hard_return(const Editor& ed, NodeRef n) {
  return separator_byte(ed, n) == HardReturnChar;
}
inline bool is_hyphen_break(const Editor& ed, NodeRef n) {
  return separator_byte(ed, n) == HyphenBreakChar;
}
inline bool is_tab(const Editor& ed, NodeRef n) { return separator_byte(ed, n) == TabChar; }
inline bool is_blank(const Editor& ed, NodeRef n) { return separator_byte(ed, n) == BlankChar; }
inline bool is_line_break(const Editor& ed, NodeRef n) {
  return break_kind(ed, n) != BreakKind::None;
}
inline bool is_separator(const Editor& ed, NodeRef n) { return separator_byte(ed, n) != 0; }
inline bool is_word(const Editor& ed, NodeRef n) {
  return n != NoNode && !is_head(ed, n) && !is_end_mark(ed, n) && !is_separator(ed, n);
}

// Whether an element of this kind ends a line or a page, known without
// reading its text back.
inline BreakKind break_of_kind(int kind) {
  switch (kind) {
    case PageBreak: return BreakKind::Page;
    case HardReturn:
    case SoftBreak:
    case WordCut:
    case HyphenBreak: return BreakKind::Line;
    default: return BreakKind::None;
  }
}

inline bool is_separator_byte(unsigned char c) {
  return c == PageBreakChar || c == SoftBreakChar || c == HardReturnChar ||
         c == HyphenBreakChar || c == TabChar || c == BlankChar;
}

// The byte of a separator element of `kind`.
inline unsigned char separator_char(int kind) {
  switch (kind) {
    case PageBreak: return PageBreakChar;
    case SoftBreak:
    case WordCut: return SoftBreakChar;
    case HardReturn: return HardReturnChar;
    case HyphenBreak: return HyphenBreakChar;
    case TabMark: return TabChar;
    default: return BlankChar;
  }
}

// Word and separator are inline: a loaded file calls them for every element.
inline bool ChainAppender::word(std::string_view text) {
  if (at_end_) ed_.WordOffset = 0;
  std::size_t length = std::min(text.size(), MaxWordLength);
  NodeRef node = ed_.pool.allocate(NodeBytes);
  PoolRef block = node == NoNode ? NoBlock : ed_.pool.allocate(length + 1);
  if (block == NoBlock) return no_room(node);
  std::uint8_t* bytes = ed_.pool.data(block);
  std::memcpy(bytes, text.data(), length);
  bytes[length] = 0;
  // A Word that is one separator's byte must not read as that separator.
  if (length == 1 && is_separator_byte(bytes[0])) ed_.node_marks.set(node, NodeMark::LiteralText);
  link(node, block, BreakKind::None);
  changed_ = true;
  return true;
}

// Every separator of a kind shares one text in the pool.
inline bool ChainAppender::separator(int kind) {
  if (at_end_) ed_.WordOffset = 0;
  NodeRef node = ed_.pool.allocate(NodeBytes);
  PoolRef block = node == NoNode ? NoBlock : ed_.pool.byte_text(separator_char(kind));
  if (block == NoBlock) return no_room(node);
  if (kind == WordCut) ed_.node_marks.set(node, NodeMark::WordCut);
  link(node, block, break_of_kind(kind));
  // A soft break only shows where a line wraps; every other element is text.
  if (kind != SoftBreak) changed_ = true;
  return true;
}

inline void ChainAppender::link(NodeRef node, PoolRef text, BreakKind kind) {
  chain_fields::set(ed_, node, 0, text);
  chain_fields::set(ed_, node, 1, after_);
  chain_fields::set(ed_, node, 2, last_);
  chain_fields::set(ed_, last_, 1, node);
  if (after_ != NoNode) chain_fields::set(ed_, after_, 2, node);
  ed_.page_index.linked(ed_, node, last_, kind);
  last_ = node;
  added_ = true;
}

// The appender's hot loop: everything below is inline.
inline PlainAppender::PlainAppender(ChainAppender& chain)
    : chain_(&chain),
      base_(chain.ed_.pool.data(0)),
      after_(chain.after_),
      last_(chain.last_),
      end_(chain.ed_.pool.untouched_from()),
      // While blocks may come from freed ones too, every element goes
      // through the ChainAppender.
      free_(chain.ed_.pool.all_from_end() ? chain.ed_.pool.free_bytes() : 0),
      index_room_(chain.ed_.page_index.room_after(chain.last_)),
      flushed_end_(end_),
      flushed_free_(free_),
      flushed_index_room_(index_room_) {
  if (chain.at_end_) chain.ed_.WordOffset = 0;
}

inline bool PlainAppender::link(PoolRef text, std::size_t text_bytes, std::size_t counted) {
  if (counted > free_ || index_room_ == 0) return false;
  auto node = static_cast<PoolRef>(end_);
  std::uint8_t* fields = base_ + node;
  chain_fields::write(fields, 0, text);
  chain_fields::write(fields, 1, after_);
  chain_fields::write(fields, 2, last_);
  chain_fields::write(base_ + last_, 1, node);
  last_ = node;
  end_ += NodeBytes + text_bytes;
  free_ -= counted;
  --index_room_;
  return true;
}

inline bool PlainAppender::word(const char* text, std::size_t length, const char* readable) {
  if (length > MaxWordLength || (length == 1 && is_separator_byte(static_cast<unsigned char>(text[0])))) {
    return false;
  }
  std::size_t bytes = length + 1;
  // The text lies right after its node.
  std::uint8_t* to = base_ + end_ + NodeBytes;
  if (!link(static_cast<PoolRef>(end_ + NodeBytes), bytes, NodeBytes + bytes)) return false;
  // Most words are short: sixteen bytes are copied when they can be read,
  // and what lies past the NUL is free pool the next element writes over.
  if (length <= 16 && readable - text >= 16 && free_ >= 16) {
    std::memcpy(to, text, 16);
  } else {
    std::memcpy(to, text, length);
  }
  to[length] = 0;
  return true;
}

inline bool PlainAppender::blank() {
  return link(MemoryPool::shared_byte_text(BlankChar), 0, NodeBytes + 2);
}

inline bool PlainAppender::hard_return() {
  if (!link(MemoryPool::shared_byte_text(HardReturnChar), 0, NodeBytes + 2)) return false;
  ++line_breaks_;
  return true;
}

inline void PlainAppender::flush() {
  std::uint32_t linked = flushed_index_room_ - index_room_;
  if (linked == 0) return;
  Editor& ed = chain_->ed_;
  ed.pool.took_from_end(end_ - flushed_end_, flushed_free_ - free_);
  if (after_ != NoNode) chain_fields::set(ed, after_, 2, last_);
  ed.page_index.appended(last_, linked, line_breaks_);
  chain_->last_ = last_;
  // Words and blanks are text: the document has changed.
  chain_->added_ = chain_->changed_ = true;
  flushed_end_ = end_;
  flushed_free_ = free_;
  flushed_index_room_ = index_room_;
  line_breaks_ = 0;
}

}  // namespace quillora
