// Many elements added to the chain in a row, for a file being loaded: the
// bulk path beside the changes of store/chain_changes, kept fast because a
// load runs through it for every element.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "store/chain.hpp"

namespace quillora {

// Many elements added in a row after node `after` (a file being loaded;
// insert_word and insert_separator add one): each is linked after the one
// before, with the changed flag and the free-memory report left until the
// end. The chain and its page index are whole after every element. A Word
// is never joined to a Word before it: a caller adding several puts
// separators between them. The cursor is its caller's.
class ChainAppender {
 public:
  ChainAppender(Editor& ed, NodeRef after);
  ~ChainAppender();
  ChainAppender(const ChainAppender&) = delete;
  ChainAppender& operator=(const ChainAppender&) = delete;

  // A Word of `text` (1 to MaxWordLength bytes; more are cut) or a
  // separator of `kind`; false when memory has run out: then nothing of it
  // is linked and the user is told.
  bool word(std::string_view text);
  bool separator(int kind);
  // The last element added, or the node they go after while there is none.
  NodeRef last() const { return last_; }

 private:
  // Node `node` with text `text` goes in after the last element.
  void link(NodeRef node, PoolRef text, BreakKind kind);
  // The pool had no room for the node (NoNode) or for the text of `node`.
  bool no_room(NodeRef node);

  friend class PlainAppender;

  Editor& ed_;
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

// Word and separator are inline: a loaded file calls them for every element.
inline bool ChainAppender::word(std::string_view text) {
  std::size_t length = std::min(text.size(), MaxWordLength);
  NodeRef node = ed_.doc.pool.allocate(NodeBytes);
  PoolRef block = node == NoNode ? NoBlock : ed_.doc.pool.allocate(length + 1);
  if (block == NoBlock) return no_room(node);
  std::uint8_t* bytes = ed_.doc.pool.data(block);
  std::memcpy(bytes, text.data(), length);
  bytes[length] = 0;
  // A Word that is one separator's byte must not read as that separator.
  if (length == 1 && is_separator_byte(bytes[0])) ed_.doc.node_marks.set(node, NodeMark::LiteralText);
  link(node, block, BreakKind::None);
  changed_ = true;
  return true;
}

// Every separator of a kind shares one text in the pool.
inline bool ChainAppender::separator(int kind) {
  NodeRef node = ed_.doc.pool.allocate(NodeBytes);
  PoolRef block = node == NoNode ? NoBlock : ed_.doc.pool.byte_text(separator_char(kind));
  if (block == NoBlock) return no_room(node);
  if (kind == WordCut) ed_.doc.node_marks.set(node, NodeMark::WordCut);
  link(node, block, break_of_kind(kind));
  // A soft break only shows where a line wraps; every other element is text.
  if (kind != SoftBreak) changed_ = true;
  return true;
}

inline void ChainAppender::link(NodeRef node, PoolRef text, BreakKind kind) {
  chain_fields::set(ed_, node, NodeField::Text, text);
  chain_fields::set(ed_, node, NodeField::Next, after_);
  chain_fields::set(ed_, node, NodeField::Prev, last_);
  chain_fields::set(ed_, last_, NodeField::Next, node);
  if (after_ != NoNode) chain_fields::set(ed_, after_, NodeField::Prev, node);
  ed_.doc.page_index.linked(ed_, node, last_, kind);
  last_ = node;
  added_ = true;
}

// The appender's hot loop: everything below is inline.
inline PlainAppender::PlainAppender(ChainAppender& chain)
    : chain_(&chain),
      base_(chain.ed_.doc.pool.data(0)),
      after_(chain.after_),
      last_(chain.last_),
      end_(chain.ed_.doc.pool.untouched_from()),
      // While blocks may come from freed ones too, every element goes
      // through the ChainAppender.
      free_(chain.ed_.doc.pool.all_from_end() ? chain.ed_.doc.pool.free_bytes() : 0),
      index_room_(chain.ed_.doc.page_index.room_after(chain.last_)),
      flushed_end_(end_),
      flushed_free_(free_),
      flushed_index_room_(index_room_) {}

inline bool PlainAppender::link(PoolRef text, std::size_t text_bytes, std::size_t counted) {
  if (counted > free_ || index_room_ == 0) return false;
  auto node = static_cast<PoolRef>(end_);
  std::uint8_t* fields = base_ + node;
  chain_fields::write(fields, NodeField::Text, text);
  chain_fields::write(fields, NodeField::Next, after_);
  chain_fields::write(fields, NodeField::Prev, last_);
  chain_fields::write(base_ + last_, NodeField::Next, node);
  last_ = node;
  end_ += NodeBytes + text_bytes;
  free_ -= counted;
  --index_room_;
  return true;
}

inline bool PlainAppender::word(const char* text, std::size_t length, const char* readable) {
  if (length > MaxWordLength ||
      (length == 1 && is_separator_byte(static_cast<unsigned char>(text[0])))) {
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
  ed.doc.pool.took_from_end(end_ - flushed_end_, flushed_free_ - free_);
  if (after_ != NoNode) chain_fields::set(ed, after_, NodeField::Prev, last_);
  ed.doc.page_index.appended(last_, linked, line_breaks_);
  chain_->last_ = last_;
  // Words and blanks are text: the document has changed.
  chain_->added_ = chain_->changed_ = true;
  flushed_end_ = end_;
  flushed_free_ = free_;
  flushed_index_room_ = index_room_;
  line_breaks_ = 0;
}

}  // namespace quillora
