#include "store/chain_appender.hpp"

#include "store/chain_changes.hpp"

namespace quillora {

ChainAppender::ChainAppender(Editor& ed, NodeRef after)
    : ed_(ed), last_(after), after_(next_node(ed, after)) {}

ChainAppender::~ChainAppender() {
  if (!added_) return;
  if (changed_) ed_.doc.changed = true;
  if (!ed_.LoadingFlag) report_free_memory(ed_);
}

bool ChainAppender::no_room(NodeRef node) {
  // A node without its text is given back at once: every linked node
  // keeps a text.
  if (node != NoNode) ed_.doc.pool.release(node, NodeBytes);
  report_out_of_memory(ed_, node == NoNode ? "OUT OF MEMORY...press key to continue."
                                           : "OUT OF MEMORY...press any key to continue.");
  return false;
}

}  // namespace quillora
