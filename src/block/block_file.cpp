#include "block/block_file.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "display/file_name_prompt.hpp"
#include "display/menu_area.hpp"
#include "platform/disk.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

void report_write_failure(Editor& ed) {
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window, "ERROR in saving...press any key to continue");
  sync_cursor(ed.screen, ed.layout.menu_window);
  ed.LastKey = read_key(ed);
}

// A word ending in 0xC4 or 0xF9 right before a hard return would read
// back as a hyphen or soft break: a blank after it keeps it text.
std::string_view blank_keeping_text(const Editor& ed, NodeRef before) {
  std::string_view text = is_word(ed, before) ? node_text(ed, before) : std::string_view();
  unsigned char last = text.empty() ? 0 : static_cast<unsigned char>(text.back());
  return last == HyphenBreakChar || last == SoftBreakChar ? " " : "";
}

}  // namespace

bool write_block(const Editor& ed, TextWriter& file, NodeRef anchor, int anchor_offset) {
  NodeRef end = ed.cursor.node;
  NodeRef n = anchor;
  // Whether the line being written holds anything yet.
  bool line_started = false;
  if (anchor_offset > 0 && anchor != end) {
    if (!file.write(node_text(ed, anchor).substr(anchor_offset))) return false;
    line_started = true;
    n = next_node(ed, anchor);
  }
  for (; n != end && !is_end_mark(ed, n); n = next_node(ed, n)) {
    // A cut inside a long word is no text.
    if (is_word_cut(ed, n)) continue;
    if (is_hard_return(ed, n) && !file.write(blank_keeping_text(ed, prev_node(ed, n)))) {
      return false;
    }
    if (!file.write(node_text(ed, n))) return false;
    line_started = !is_line_break(ed, n);
    if (!line_started && !file.write("\n")) return false;
  }
  if (n == end && ed.cursor.offset > 0) {
    std::string_view text = node_text(ed, end);
    if (!file.write(text.substr(0, std::min<std::size_t>(ed.cursor.offset, text.size())))) {
      return false;
    }
    line_started = true;
  }
  // A break under the cursor ends the last line without a byte of its own;
  // the end of the document ends it only when it holds something.
  bool line_end = is_line_break(ed, n) || (is_end_mark(ed, n) && line_started);
  return !line_end || file.write("\n");
}

BlockSave block_save(Editor& ed, NodeRef anchor, int anchor_offset) {
  PromptAnswer answer = prompt_file_name(ed, FilePrompt::Block);
  if (answer == PromptAnswer::Cancelled) return BlockSave::Cancelled;
  std::string name = answer == PromptAnswer::DefaultBlock ? DefaultBlockName : ed.WorkLine.str();
  ed.WorkLine.clear();
  TextWriter file = ed.disk.open_writer(ed.disk.resolve(name));
  // A block file ends its lines with CR LF whatever the document does; its
  // characters are the document's.
  file.set_format({ed.doc.format.encoding, LineEnds::CrLf});
  open_prompt(ed);
  if (anchor_offset > 0) {
    write(ed.screen, ed.layout.menu_window, "Please wait");
    sync_cursor(ed.screen, ed.layout.menu_window);
  }
  // A file that can't be created gets nothing written anywhere.
  bool saved = file.is_open() && write_block(ed, file, anchor, anchor_offset) && file.finish();
  if (!saved) {
    file.discard();
    report_write_failure(ed);
    return BlockSave::Failed;
  }
  return BlockSave::Saved;
}

}  // namespace quillora
