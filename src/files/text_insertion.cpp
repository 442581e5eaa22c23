#include "files/text_insertion.hpp"

#include <string>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// Where the file goes: after `node`; with start_after the cursor ends on
// the first loaded element rather than on the anchor. Without room for the
// blank that keeps the file apart from a word, `room` is false.
struct Anchor {
  NodeRef node;
  bool start_after;
  bool room = true;
};

// The cursor was on the break that ends the previous line: it goes to
// that line's end, and in front of a page break that starts its page.
void back_to_previous_line_end(Editor& ed) {
  ed.CursorRow -= 1;
  ed.LineNumber -= 1;
  ed.CursorCol = line_end_column(ed);
  if (ed.PageNumber > 1 && (ed.LineNumber < 1 || is_page_break(ed, ed.CurrentNode))) {
    ed.PageNumber -= 1;
    if (is_page_break(ed, ed.CurrentNode)) ed.CurrentNode = prev_node(ed, ed.CurrentNode);
    ed.LineNumber = line_in_page(ed);
    if (is_page_break(ed, ed.CurrentNode)) ed.CurrentNode = prev_node(ed, ed.CurrentNode);
  }
}

// Loaded text never runs into a word of the document.
Anchor choose_insertion_point(Editor& ed) {
  NodeRef& current = ed.CurrentNode;
  if (is_word(ed, current)) {
    ed.CursorCol += static_cast<int>(node_text(ed, current).size()) - ed.WordOffset;
    current = next_node(ed, current);
    ed.WordOffset = 0;
    bool room = is_separator(ed, current) || insert_separator_at_cursor(ed, Blank);
    return {current, false, room};
  }
  bool start_after = false;
  NodeRef before = prev_node(ed, current);
  if (before != NoNode && !is_head(ed, before) && !is_end_mark(ed, current)) {
    current = before;
    if (is_line_break(ed, current)) {
      back_to_previous_line_end(ed);
    } else if (is_blank(ed, current) || is_tab(ed, current)) {
      start_after = true;
    }
  } else if (is_end_mark(ed, current)) {
    current = before;
    start_after = true;
  }
  bool room = true;
  if (is_word(ed, current)) {
    ed.WordOffset = 0;
    room = insert_separator_at_cursor(ed, Blank);
  }
  return {current, start_after, room};
}

// A file that ended inside a word stays apart from what follows: from a
// word after it, and in a marked document from text typed after it. A
// plain document's last line stays as its file had it. `room`: no change
// ran out of memory on the way.
void finish_load(Editor& ed, Anchor anchor, bool room) {
  NodeRef last = ed.CurrentNode;
  if (!is_end_mark(ed, last) && room) {
    NodeRef after = next_node(ed, last);
    bool marked = ed.document_format.form == DocumentForm::Marked;
    bool apart = is_word(ed, after) || (is_end_mark(ed, after) && marked);
    if (apart && is_word(ed, last)) insert_separator_at_cursor(ed, Blank);
  }
  ed.CurrentNode = anchor.node;
  if (anchor.start_after && !is_end_mark(ed, anchor.node)) {
    ed.CurrentNode = next_node(ed, ed.CurrentNode);
  }
  if (is_head(ed, ed.CurrentNode)) ed.CurrentNode = next_node(ed, ed.CurrentNode);
}

// The read failed part way: what was read stays.
void report_read_failure(Editor& ed, ReadEnd end) {
  if (end != ReadEnd::ReadFailed) return;
  go_to(ed.layout.menu_window, 1, 10);
  write(ed.screen, ed.layout.menu_window, "ERROR in loading...press any key to continue");
  read_key(ed);
}

// The Word under the cursor becomes two Words, cut at the cursor; the
// cursor stays on the first. False when memory runs out (the user has been
// told): the word stays whole.
bool cut_word_at_cursor(Editor& ed) {
  NodeRef word = ed.CurrentNode;
  std::string text(node_text(ed, word));
  auto at = static_cast<std::size_t>(ed.WordOffset);
  if (!reserve_room(ed, {at + 1, NodeBytes, text.size() - at + 1})) return false;
  set_word_text(ed, word, std::string_view(text).substr(0, at));
  insert_word(ed, word, std::string_view(text).substr(at));
  return true;
}

}  // namespace

bool holds_nothing(const Editor& ed) {
  return is_end_mark(ed, next_node(ed, ed.HeadNode));
}

ReadEnd insert_at_cursor(Editor& ed, TextReader& file, Encoding encoding, FileReading reading) {
  file.read_as(encoding);
  Anchor anchor = choose_insertion_point(ed);
  ReadEnd end = insert_file_elements(ed, file, reading);
  report_read_failure(ed, end);
  finish_load(ed, anchor, anchor.room && end != ReadEnd::OutOfMemory);
  return end;
}

ReadEnd insert_exactly_at_cursor(Editor& ed, TextReader& file, Encoding encoding,
                                 FileReading reading) {
  file.read_as(encoding);
  // On the head node the cursor stands before the first element.
  if (is_head(ed, ed.CurrentNode)) ed.CurrentNode = next_node(ed, ed.CurrentNode);
  bool inside_word = is_word(ed, ed.CurrentNode) && ed.WordOffset > 0;
  if (inside_word && !cut_word_at_cursor(ed)) return ReadEnd::OutOfMemory;
  // The text goes in between `before` and `after`.
  NodeRef before = inside_word ? ed.CurrentNode : prev_node(ed, ed.CurrentNode);
  NodeRef after = next_node(ed, before);
  ed.CurrentNode = before;
  ReadEnd end = insert_file_elements(ed, file, reading);
  report_read_failure(ed, end);
  NodeRef last = ed.CurrentNode;  // `before` when nothing went in
  NodeRef cursor = next_node(ed, before);
  int offset = 0;
  // When memory ran out (the user has been told once) the words at the
  // seams stay side by side, each still one word.
  if (end != ReadEnd::OutOfMemory) {
    NodeWatch watch(ed, cursor, &offset);
    join_words(ed, last, after);
    if (last != before) join_words(ed, before, next_node(ed, before));
  }
  ed.CurrentNode = cursor;
  ed.WordOffset = offset;
  return end;
}

}  // namespace quillora
