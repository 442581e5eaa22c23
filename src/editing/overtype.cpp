// Replace mode: a typed character takes the place of the one under the
// cursor. A Tab never comes here: inside the document it is typed as in
// insert mode, and at the end it is stored as in insert mode.
#include "editing/overtype.hpp"

#include <string>

#include "display/menu_area.hpp"
#include "display/render_line.hpp"
#include "editing/edit_line.hpp"
#include "editing/entering.hpp"
#include "editing/hyphenation.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

void echo(Editor& ed, int ch) {
  char text[2] = {static_cast<char>(ch), 0};
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col, text, Rest::Keep);
}

// A blank over a word's character splits the word there. The word leaves
// the chain only when its parts are sure of a place: without room the
// blank is refused and the user told.
void split_word(Editor& ed) {
  NodeRef word = ed.cursor.node;
  std::string text(node_text(ed, word));
  auto offset = static_cast<std::size_t>(ed.cursor.offset);
  std::string before = text.substr(0, offset);
  std::string rest = offset + 1 < text.size() ? text.substr(offset + 1) : std::string();
  if (!reserve_room(ed, {NodeBytes, before.size() + 1, NodeBytes, 2, NodeBytes, rest.size() + 1})) {
    return;
  }
  remove_and_go_to(ed, word, prev_node(ed, word));
  insert_word_at_cursor(ed, before);
  ed.cursor.col += 1;
  enter_blank(ed);
  if (!rest.empty()) {
    ed.cursor.node = prev_node(ed, ed.cursor.node);
    insert_word_at_cursor(ed, rest);
  }
  ed.cursor.offset = 0;
}

void overtype_in_word(Editor& ed, int ch) {
  if (ch == ' ') {
    split_word(ed);
    return;
  }
  if (ch <= key::Space) return;
  LineBuffer text;
  text.assign(node_text(ed, ed.cursor.node));
  text.put(static_cast<std::size_t>(ed.cursor.offset), static_cast<unsigned char>(ch));
  set_word_text(ed, ed.cursor.node, text.view());
  echo(ed, ch);
  ed.cursor.col += 1;
  ed.cursor.offset += 1;
  if (ed.cursor.offset >= text_length(ed, ed.cursor.node)) {
    ed.cursor.to_element(next_node(ed, ed.cursor.node));
  }
}

// A character over a blank or tab joins the words on both sides.
void fill_gap(Editor& ed, int ch) {
  NodeRef gap = ed.cursor.node;
  NodeRef before = prev_node(ed, gap), after = next_node(ed, gap);
  std::size_t before_length = node_text(ed, before).size();
  bool take_before = is_word(ed, before) && before_length + 1 <= MaxWordLength;
  std::size_t kept = take_before ? before_length + 1 : 1;
  bool take_after = is_word(ed, after) && kept + node_text(ed, after).size() <= MaxWordLength;
  std::string text = take_before ? std::string(node_text(ed, before)) : std::string();
  text += static_cast<char>(ch);
  if (take_after) text += node_text(ed, after);

  // The joined word needs its place before anything of the old ones goes.
  if (!reserve_room(ed, {NodeBytes, text.size() + 1})) return;
  echo(ed, ch);
  remove_and_go_to(ed, gap, before);
  if (take_after) remove_element(ed, after);
  if (take_before) {
    set_word_text(ed, before, text);
  } else {
    insert_word_at_cursor(ed, text);
  }
  ed.cursor.col += 1;
  ed.cursor.offset = static_cast<int>(kept);
  if (ed.cursor.offset >= text_length(ed, ed.cursor.node)) {
    ed.cursor.to_element(next_node(ed, ed.cursor.node));
  }
}

void overtype_gap(Editor& ed, int ch) {
  NodeRef gap = ed.cursor.node;
  if (ch == ' ') {
    // The separator goes only when the blank that replaces it has room.
    if (!reserve_room(ed, {NodeBytes, 2})) return;
    remove_and_go_to(ed, gap, prev_node(ed, gap));
    ed.cursor.col += 1;
    enter_blank(ed);
  } else if (ch > ' ') {
    fill_gap(ed, ch);
  }
}

// The word before the cursor passed the right margin: it is split with a
// hyphen and the rest goes on the next line.
void hyphenate_word_before(Editor& ed) {
  NodeRef here = ed.cursor.node;
  NodeRef word = prev_node(ed, here);
  std::string text(node_text(ed, word));
  // Without room for both parts the word stays whole past the margin.
  std::size_t room = text.size() + 1;
  if (!reserve_room(ed, {NodeBytes, room, NodeBytes, 2, NodeBytes, room})) return;
  remove_and_go_to(ed, word, prev_node(ed, word));
  // The word is split as a typed one is, in the insert editor's line.
  ed.EditLine.assign(text);
  hyphenate_typed_word(ed, static_cast<int>(text.size()));
  insert_edit_line(ed);
  ed.cursor.to_element(here);
}

// A character at a line's end or at the end of the document lengthens the
// word before it.
void append_at_break(Editor& ed, int ch) {
  NodeRef here = ed.cursor.node;
  NodeRef before = prev_node(ed, here);
  echo(ed, ch);
  if (is_word(ed, before) && node_text(ed, before).size() < MaxWordLength) {
    std::string text(node_text(ed, before));
    text += static_cast<char>(ch);
    set_word_text(ed, before, text);
  } else {
    ed.cursor.node = before;
    insert_word_at_cursor(ed, std::string(1, static_cast<char>(ch)));
  }
  ed.cursor.to_element(here);
  ed.cursor.col += 1;
  if (ed.cursor.col > ed.RightMargin) hyphenate_word_before(ed);
}

void overtype_at_break(Editor& ed, int ch) {
  if (ch == ' ') {
    if (!reserve_room(ed, {NodeBytes, 2})) return;
    ed.cursor.col += 1;
    ed.cursor.node = prev_node(ed, ed.cursor.node);
    enter_blank(ed);
  } else if (ch > ' ') {
    append_at_break(ed, ch);
  }
}

}  // namespace

void overtype(Editor& ed, int ch) {
  NodeRef n = ed.cursor.node;
  if (is_word(ed, n)) {
    overtype_in_word(ed, ch);
  } else if (is_blank(ed, n) || is_tab(ed, n)) {
    overtype_gap(ed, ch);
  } else {
    overtype_at_break(ed, ch);
  }
  render_line(ed);
  show_status(ed, false);
}

}  // namespace quillora
