// The document chain: node fields, element kinds, reading the chain, and
// the places remembered while it changes. The chain changes only through
// store/chain_changes (and store/chain_appender for a file being loaded).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "store/editor.hpp"
// The changes come with the chain: nearly every reader of it changes it too.
#include "store/chain_changes.hpp"
#include "store/cursor_changes.hpp"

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
// What a break writes in a plain document's file (see NodeMarks): the
// blanks soft break n took the place of (none for a cut), and the line end
// of hard return or page break n where it is not the document's.
std::uint32_t break_blanks(const Editor& ed, NodeRef n);
LineEndMark line_end_mark(const Editor& ed, NodeRef n);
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

// A NUL-ended copy of `text` in the pool (given back with text.size() + 1
// bytes), or NoBlock when there is no room: then the user is told, as when
// a change to the chain fails.
PoolRef copy_to_pool(Editor& ed, std::string_view text);

// --- the cursor ---
// One node forward, unless the cursor is on the end mark.
void step_forward_unless_at_end(Editor& ed);
int line_in_page(Editor& ed);
void go_to_top(Editor& ed);

// --- the inline definitions ---

// Node fields: text, next and previous, 32 bits each, from the node's
// first byte on. Only the chain's changes (store/chain_changes) and the
// appenders (store/chain_appender) write them.
enum class NodeField { Text = 0, Next = 1, Prev = 2 };

namespace chain_fields {
inline PoolRef read(const std::uint8_t* node, NodeField field) {
  PoolRef value;
  std::memcpy(&value, node + 4 * static_cast<int>(field), sizeof value);
  return value;
}
inline void write(std::uint8_t* node, NodeField field, PoolRef value) {
  std::memcpy(node + 4 * static_cast<int>(field), &value, sizeof value);
}
inline PoolRef get(const Editor& ed, NodeRef n, NodeField field) {
  return read(ed.doc.pool.data(n), field);
}
inline void set(Editor& ed, NodeRef n, NodeField field, PoolRef value) {
  write(ed.doc.pool.data(n), field, value);
}
}  // namespace chain_fields

// The chain for a walk that reads it through and stores much elsewhere as
// it goes (a document being saved). The pool's base and the end mark are
// held here, not read from the editor at each node: stores through a byte
// pointer could change any object as far as the compiler knows, and it
// would load them again after every one.
class ChainWalk {
 public:
  explicit ChainWalk(const Editor& ed) : pool_(ed.doc.pool.data(NoBlock)), end_mark_(ed.doc.end_mark) {}
  NodeRef next(NodeRef n) const { return chain_fields::read(pool_ + n, NodeField::Next); }
  bool is_end_mark(NodeRef n) const { return n == end_mark_; }
  // The text of a node other than the head, ended by a NUL.
  const char* text(NodeRef n) const {
    return reinterpret_cast<const char*>(pool_ + chain_fields::read(pool_ + n, NodeField::Text));
  }

 private:
  const std::uint8_t* pool_;
  NodeRef end_mark_;
};

inline NodeRef next_node(const Editor& ed, NodeRef n) {
  return chain_fields::get(ed, n, NodeField::Next);
}
inline NodeRef prev_node(const Editor& ed, NodeRef n) {
  return chain_fields::get(ed, n, NodeField::Prev);
}
inline PoolRef text_block(const Editor& ed, NodeRef n) {
  return chain_fields::get(ed, n, NodeField::Text);
}

inline const char* node_chars(const Editor& ed, NodeRef n) {
  PoolRef text = n == NoNode ? NoBlock : text_block(ed, n);
  if (text == NoBlock) return "";
  return reinterpret_cast<const char*>(ed.doc.pool.data(text));
}

inline bool is_end_mark(const Editor& ed, NodeRef n) { return n != NoNode && n == ed.doc.end_mark; }
inline bool is_head(const Editor& ed, NodeRef n) { return n != NoNode && n == ed.doc.head; }

// The byte of a separator element; 0 for a Word, the head and the end
// mark. A Word may begin with a separator's byte ("ć" in UTF-8 starts with
// 0xC4) or even be that byte alone: its node is marked.
inline unsigned char separator_byte(const Editor& ed, NodeRef n) {
  if (n == NoNode || n == ed.doc.end_mark) return 0;
  PoolRef text = text_block(ed, n);
  if (text == NoBlock) return 0;
  const std::uint8_t* bytes = ed.doc.pool.data(text);
  switch (bytes[0]) {
    case PageBreakChar:
    case SoftBreakChar:
    case HardReturnChar:
    case HyphenBreakChar:
    case TabChar:
    case BlankChar: break;
    default: return 0;
  }
  if (bytes[1] != 0 || ed.doc.node_marks.has(n, NodeMark::LiteralText)) return 0;
  return bytes[0];
}

// Asked of every node a count of lines walks over: the byte is looked at
// first, and only a break's byte is asked whether it is a break.
inline BreakKind break_kind(const Editor& ed, NodeRef n) {
  if (n == NoNode || n == ed.doc.end_mark) return BreakKind::None;
  PoolRef text = text_block(ed, n);
  if (text == NoBlock) return BreakKind::None;
  const std::uint8_t* bytes = ed.doc.pool.data(text);
  BreakKind kind = BreakKind::None;
  switch (bytes[0]) {
    case PageBreakChar: kind = BreakKind::Page; break;
    case HardReturnChar:
    case SoftBreakChar:
    case HyphenBreakChar: kind = BreakKind::Line; break;
    default: return BreakKind::None;
  }
  if (bytes[1] != 0 || ed.doc.node_marks.has(n, NodeMark::LiteralText)) return BreakKind::None;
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
    case WordCut:
      return SoftBreakChar;
    case HardReturn:
      return HardReturnChar;
    case HyphenBreak:
      return HyphenBreakChar;
    case TabMark:
      return TabChar;
    default:
      return BlankChar;
  }
}

}  // namespace quillora
