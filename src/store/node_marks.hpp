// What a node's one-byte text can't say by itself. A Word whose whole text
// is one break byte (a lone "─" or "∙" read from a file) would otherwise
// read as that break; a soft break made only because a word is longer than
// a line is shown as a line end but is no text of the document. And what a
// break stands for in a plain document's file: the blanks a soft break
// took the place of, and a line end other than the document's own.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "store/memory_pool.hpp"

namespace quillora {

enum class NodeMark : std::uint8_t { LiteralText, WordCut };

// The line end a hard return or page break was read with, where it is not
// the document's usual one (None: a page break with text after it on its
// line, or at the very end of the file).
enum class LineEndMark : std::uint8_t { Usual, Lf, CrLf, Cr, None };

class NodeMarks {
 public:
  void set(PoolRef node, NodeMark mark) { marks_[node] = mark; }
  // The node is given back to the pool: its offset may soon be another node.
  void forget(PoolRef node) {
    if (!marks_.empty()) marks_.erase(node);
    if (!breaks_.empty()) breaks_.erase(node);
  }
  void clear() {
    marks_.clear();
    breaks_.clear();
  }
  // Asked of nearly every node the program passes, and nearly always of
  // an empty set: that answer is quick, and inline.
  bool has(PoolRef node, NodeMark mark) const { return !marks_.empty() && find(node, mark); }

  // The blanks a soft break stands for: one unless set (a typed blank at
  // the wrap column, a blank the window turned into a line end).
  void set_blanks(PoolRef node, std::uint32_t blanks) {
    if (blanks == 1) {
      breaks_.erase(node);
    } else {
      breaks_[node] = {blanks, LineEndMark::Usual};
    }
  }
  std::uint32_t blanks(PoolRef node) const {
    auto it = breaks_.empty() ? breaks_.end() : breaks_.find(node);
    return it == breaks_.end() ? 1 : it->second.blanks;
  }
  void set_line_end(PoolRef node, LineEndMark end) {
    if (end == LineEndMark::Usual) {
      breaks_.erase(node);
    } else {
      breaks_[node] = {1, end};
    }
  }
  LineEndMark line_end(PoolRef node) const {
    auto it = breaks_.empty() ? breaks_.end() : breaks_.find(node);
    return it == breaks_.end() ? LineEndMark::Usual : it->second.line_end;
  }

 private:
  [[gnu::noinline]] bool find(PoolRef node, NodeMark mark) const {
    auto it = marks_.find(node);
    return it != marks_.end() && it->second == mark;
  }

  struct BreakMark {
    std::uint32_t blanks;
    LineEndMark line_end;
  };

  std::unordered_map<PoolRef, NodeMark> marks_;
  // Kept apart from marks_, which is asked of every blank and line end a
  // walk passes: these are asked only where a break is written or joined.
  std::unordered_map<PoolRef, BreakMark> breaks_;
};

}  // namespace quillora
