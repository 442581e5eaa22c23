#include "store/document_check.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

#include "store/chain.hpp"

namespace quillora {
namespace {

// The node's text length, or nothing when its text block runs out of the
// pool without an ending NUL.
std::optional<std::size_t> stored_length(const Editor& ed, NodeRef n) {
  PoolRef text = text_block(ed, n);
  std::size_t room = ed.doc.pool.used_from(text);
  if (room == 0) return std::nullopt;
  const void* nul = std::memchr(ed.doc.pool.data(text), 0, room);
  if (nul == nullptr) return std::nullopt;
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - ed.doc.pool.data(text));
}

struct Walk {
  std::string problems;
  std::size_t bytes = 0;  // nodes and texts on the chain
  bool cursor_seen = false;

  void note(const std::string& what, NodeRef n) {
    problems += what + " at node " + std::to_string(n) + "\n";
  }
};

void check_head(const Editor& ed, Walk& w) {
  NodeRef head = ed.doc.head;
  if (text_block(ed, head) != NoBlock) w.note("head node has a text", head);
  if (prev_node(ed, head) != NoNode) w.note("head node has a previous node", head);
  w.bytes += NodeBytes;
  w.cursor_seen = ed.cursor.node == head;
}

// One node after the head: its links, its text, and the cursor on it.
bool check_node(const Editor& ed, NodeRef n, NodeRef before, Walk& w) {
  if (ed.doc.pool.used_from(n) < NodeBytes) {
    w.note("link outside the pool after node " + std::to_string(before), n);
    return false;
  }
  if (prev_node(ed, n) != before) w.note("previous link does not lead back", n);
  std::optional<std::size_t> length = stored_length(ed, n);
  if (!length) {
    w.note("text outside the pool", n);
    return false;
  }
  if (*length == 0) w.note("empty text", n);
  w.bytes += NodeBytes + *length + 1;
  if (n == ed.cursor.node) {
    w.cursor_seen = true;
    // Only a word has places inside it: on a separator the cursor is at
    // its start.
    std::size_t limit = n == ed.doc.end_mark ? static_cast<std::size_t>(std::max(ed.PendingCount, 0))
                        : is_word(ed, n) ? *length
                                         : 0;
    if (ed.cursor.offset < 0 || static_cast<std::size_t>(ed.cursor.offset) > limit) {
      w.note("cursor offset " + std::to_string(ed.cursor.offset) + " outside its element", n);
    }
  }
  return true;
}

void check_end_mark(const Editor& ed, NodeRef last, Walk& w) {
  if (last != ed.doc.end_mark) {
    w.note("chain ends without the end mark", last);
    return;
  }
  if (node_text(ed, last) != std::string_view("\xFF")) w.note("end mark text is wrong", last);
  if (next_node(ed, last) != NoNode) w.note("end mark has a next node", last);
}

}  // namespace

std::string check_document(const Editor& ed, std::size_t other_bytes) {
  Walk w;
  if (ed.doc.pool.used_from(ed.doc.head) < NodeBytes) return "no head node\n";
  check_head(ed, w);
  // No chain holds more nodes than the pool has room for: a longer walk
  // is going round a loop.
  std::size_t most = ed.doc.pool.capacity() / NodeBytes;
  NodeRef before = ed.doc.head;
  NodeRef n = next_node(ed, before);
  std::size_t count = 0;
  while (n != NoNode && n != ed.doc.end_mark && ++count <= most) {
    if (!check_node(ed, n, before, w)) return w.problems;
    before = n;
    n = next_node(ed, n);
  }
  if (count > most) return w.problems + "chain runs in a loop\n";
  if (n == NoNode) {
    check_end_mark(ed, before, w);
    return w.problems;
  }
  if (!check_node(ed, n, before, w)) return w.problems;
  check_end_mark(ed, n, w);
  std::size_t taken = ed.doc.pool.capacity() - ed.doc.pool.free_bytes();
  if (taken != w.bytes + other_bytes) {
    w.problems += "pool has " + std::to_string(taken) + " bytes taken, the chain holds " +
                  std::to_string(w.bytes + other_bytes) + "\n";
  }
  if (!w.cursor_seen) w.note("cursor is on no node of the chain", ed.cursor.node);
  // The line counts are worth comparing only over a sound chain.
  if (w.problems.empty()) w.problems = ed.doc.page_index.check(ed);
  return w.problems;
}

}  // namespace quillora
