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
  ed.cursor.row -= 1;
  ed.cursor.line -= 1;
  ed.cursor.col = line_end_column(ed);
  if (ed.cursor.page > 1 && (ed.cursor.line < 1 || is_page_break(ed, ed.cursor.node))) {
    ed.cursor.page -= 1;
    if (is_page_break(ed, ed.cursor.node)) ed.cursor.node = prev_node(ed, ed.cursor.node);
    ed.cursor.line = line_in_page(ed);
    if (is_page_break(ed, ed.cursor.node)) ed.cursor.node = prev_node(ed, ed.cursor.node);
  }
}

// Loaded text never runs into a word of the document.
Anchor choose_insertion_point(Editor& ed) {
  NodeRef& current = ed.cursor.node;
  if (is_word(ed, current)) {
    ed.cursor.col += static_cast<int>(node_text(ed, current).size()) - ed.cursor.offset;
    current = next_node(ed, current);
    ed.cursor.offset = 0;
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
    ed.cursor.offset = 0;
    room = insert_separator_at_cursor(ed, Blank);
  }
  return {current, start_after, room};
}

// A file that ended inside a word stays apart from what follows: from a
// word after it, and in a marked document from text typed after it. A
// plain document's last line stays as its file had it. `room`: no change
// ran out of memory on the way.
void finish_load(Editor& ed, Anchor anchor, bool room) {
  NodeRef last = ed.cursor.node;
  if (!is_end_mark(ed, last) && room) {
    NodeRef after = next_node(ed, last);
    bool marked = ed.doc.format.form == DocumentForm::Marked;
    bool apart = is_word(ed, after) || (is_end_mark(ed, after) && marked);
    if (apart && is_word(ed, last)) insert_separator_at_cursor(ed, Blank);
  }
  ed.cursor.node = anchor.node;
  if (anchor.start_after && !is_end_mark(ed, anchor.node)) {
    ed.cursor.node = next_node(ed, ed.cursor.node);
  }
  if (is_head(ed, ed.cursor.node)) ed.cursor.node = next_node(ed, ed.cursor.node);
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
  NodeRef word = ed.cursor.node;
  std::string text(node_text(ed, word));
  auto at = static_cast<std::size_t>(ed.cursor.offset);
  if (!reserve_room(ed, {at + 1, NodeBytes, text.size() - at + 1})) return false;
  set_word_text(ed, word, std::string_view(text).substr(0, at));
  insert_word(ed, word, std::string_view(text).substr(at));
  return true;
}

}  // namespace

bool holds_nothing(const Editor& ed) {
  return is_end_mark(ed, next_node(ed, ed.doc.head));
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
  if (is_head(ed, ed.cursor.node)) ed.cursor.node = next_node(ed, ed.cursor.node);
  bool inside_word = is_word(ed, ed.cursor.node) && ed.cursor.offset > 0;
  if (inside_word && !cut_word_at_cursor(ed)) return ReadEnd::OutOfMemory;
  // The text goes in between `before` and `after`.
  NodeRef before = inside_word ? ed.cursor.node : prev_node(ed, ed.cursor.node);
  NodeRef after = next_node(ed, before);
  ed.cursor.node = before;
  ReadEnd end = insert_file_elements(ed, file, reading);
  report_read_failure(ed, end);
  NodeRef last = ed.cursor.node;  // `before` when nothing went in
  NodeRef cursor = next_node(ed, before);
  int offset = 0;
  // When memory ran out (the user has been told once) the words at the
  // seams stay side by side, each still one word.
  if (end != ReadEnd::OutOfMemory) {
    NodeWatch watch(ed, cursor, &offset);
    join_words(ed, last, after);
    if (last != before) join_words(ed, before, next_node(ed, before));
  }
  ed.cursor.node = cursor;
  ed.cursor.offset = offset;
  return end;
}

}  // namespace quillora
