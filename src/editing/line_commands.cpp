#include "editing/line_commands.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/redisplay.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "editing/cursor_position.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool ends_deleting(const Editor& ed, NodeRef n) {
  return is_line_break(ed, n) || is_end_mark(ed, n) || is_head(ed, n);
}

// Ctrl-End inside a word: the characters before the cursor stay, as a
// Word in its place; the cursor goes on to what followed it.
void keep_word_before_cursor(Editor& ed) {
  NodeRef word = ed.cursor.node;
  NodeRef before = prev_node(ed, word);
  std::string kept(node_text(ed, word).substr(0, static_cast<std::size_t>(ed.cursor.offset)));
  remove_element(ed, word);
  NodeRef part = insert_word(ed, before, kept);
  ed.cursor.node = next_node(ed, part == NoNode ? before : part);
}

// Alt-N inside a word: the part before the cursor ends the line with a
// hard return, and the rest stays behind it, where the new page begins;
// the cursor is on the hard return. The rest is never out of the chain:
// the line drawn before the page break may ask for a hyphen. False, with
// nothing changed, when there is no room for the parts.
bool split_word_for_new_page(Editor& ed) {
  std::string word(node_text(ed, ed.cursor.node));
  auto at = static_cast<std::size_t>(ed.cursor.offset);
  if (!reserve_room(ed, {NodeBytes, at + 1, NodeBytes, 2, NodeBytes, word.size() - at + 1})) {
    return false;
  }
  NodeRef before = prev_node(ed, ed.cursor.node);
  remove_element(ed, ed.cursor.node);
  NodeRef first = insert_word(ed, before, std::string_view(word).substr(0, at));
  NodeRef hard_return = insert_separator(ed, first, HardReturn);
  insert_word(ed, hard_return, std::string_view(word).substr(at));
  ed.cursor.node = hard_return;
  return true;
}

// Put cursor.node on the element after which the page break goes. Returns
// whether the cursor was at the start of its line (the break goes after
// the line before).
bool find_page_end(Editor& ed) {
  NodeRef n = ed.cursor.node;
  NodeRef before = prev_node(ed, n);
  bool at_line_start =
      (is_end_mark(ed, n) || ed.cursor.offset == 0) &&
      (is_hard_return(ed, before) || is_soft_break(ed, before) || is_hyphen_break(ed, before));
  if (at_line_start) {
    ed.cursor.node = before;
    return true;
  }
  if ((is_hard_return(ed, n) && !is_page_break(ed, before)) || is_soft_break(ed, n) ||
      is_hyphen_break(ed, n) || is_head(ed, n)) {
    // The break itself.
  } else {
    ed.cursor.node = before;
    insert_separator_at_cursor(ed, HardReturn);
    if (is_page_break(ed, prev_node(ed, ed.cursor.node))) {
      render_line(ed);
      ed.cursor.row += 1;
    }
  }
  return false;
}

}  // namespace

void delete_to_line_end(Editor& ed) {
  if (ends_deleting(ed, ed.cursor.node)) return;
  bool first_element = on_first_element(ed);
  if (ed.cursor.offset > 0) {
    keep_word_before_cursor(ed);
    first_element = false;
  }
  while (!ends_deleting(ed, ed.cursor.node)) {
    remove_at_cursor(ed);
    // Deleting the document's first element already moves to the next one.
    if (!first_element) ed.cursor.node = next_node(ed, ed.cursor.node);
  }
  // On the document's first line the break goes too: no empty line is left.
  if (first_element && !is_end_mark(ed, ed.cursor.node)) remove_at_cursor(ed);
  if (is_head(ed, ed.cursor.node) && is_end_mark(ed, next_node(ed, ed.cursor.node))) {
    ed.cursor.node = ed.doc.end_mark;
  }
  ed.cursor.offset = 0;
  // Without its first part the hyphenated word's break is a plain soft
  // break, which stands for no blank, as the hyphen break did.
  if (is_hyphen_break(ed, ed.cursor.node)) {
    remove_at_cursor(ed);
    insert_soft_break_at_cursor(ed, 0);
  }
  render_line(ed);
  redisplay(ed);
}

void new_page(Editor& ed) {
  int length = text_length(ed, ed.cursor.node);
  bool split = ed.cursor.offset > 0 && ed.cursor.offset < length - 1;
  // On the first line of a page that began after a full page, the break
  // goes where that page already ends: no page is added.
  bool page_already_ends = ed.cursor.line == 1 && ed.cursor.page > 1;
  if (split && !split_word_for_new_page(ed)) return;
  page_already_ends = find_page_end(ed) && page_already_ends;

  if (ed.cursor.col > ed.LeftMargin) render_line(ed);
  if (ed.cursor.col == ed.LeftMargin) ed.cursor.row -= 1;
  ed.cursor.to_next_row();
  // The row below is the separator's: scrolling to it must not count the
  // end of a full page on its own.
  ed.cursor.line = std::min(ed.cursor.line, ed.LinesPerPage);
  keep_cursor_in_window(ed);
  if (!page_already_ends) ed.cursor.page += 1;
  ed.cursor.line = 0;
  draw_page_separator(ed);

  insert_separator_at_cursor(ed, PageBreak);
  ed.cursor.to_next_row();
  if (next_node(ed, ed.cursor.node) != NoNode && !is_end_mark(ed, ed.cursor.node)) {
    // The cursor stands at the start of the element that begins the page
    // (the rest of a split word).
    ed.cursor.to_element(next_node(ed, ed.cursor.node));
  }
  render_line(ed);
  keep_cursor_in_window(ed);
  show_status(ed, false);
}

}  // namespace quillora
