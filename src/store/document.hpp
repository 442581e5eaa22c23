// The document: the memory pool its text lives in, the element chain with
// its page index and marks, the format it is saved in, and whether it has
// changed. Only the store's chain changes (store/chain_changes) alter it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/file_format.hpp"
#include "store/memory_pool.hpp"
#include "store/node_marks.hpp"
#include "store/page_index.hpp"

namespace quillora {

using NodeRef = PoolRef;
inline constexpr NodeRef NoNode = NoBlock;

struct Document {
  Document(std::size_t pool_bytes, int lines_per_page) : pool(pool_bytes), page_index(lines_per_page) {}

  MemoryPool pool;
  // Line counts within pages, kept until the chain changes.
  PageIndex page_index;
  // The head of the chain (no text) and its last node, the end mark.
  NodeRef head = NoNode;
  NodeRef end_mark = NoNode;
  // Literal one-byte Words and word cuts (see NodeMarks).
  NodeMarks node_marks;
  // Remembered places that a removal moves on (see NodeWatch).
  struct WatchedPlace {
    NodeRef* node;
    int* offset;  // into the node's text; may be absent
  };
  std::vector<WatchedPlace> node_watches;
  // The encoding and line ends the document is saved with: its file's, or
  // a new document's.
  FileFormat format;
  // The text changed since it was last loaded or saved.
  bool changed = false;
};

}  // namespace quillora
