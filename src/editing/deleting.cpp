// Backspace and Del inside the document.
#include "editing/deleting.hpp"

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/redisplay.hpp"
#include "display/render_line.hpp"
#include "editing/cursor_steps.hpp"
#include "editing/edit_line.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Join the Word `second` onto the Word `first`; the cursor stands at the
// join. Words that can't be one Word stay apart, side by side.
bool join_at_cursor(Editor& ed, NodeRef first, NodeRef second) {
  int join = text_length(ed, first);
  if (!join_words(ed, first, second)) return false;
  ed.cursor.node = first;
  ed.cursor.offset = join;
  return true;
}

// Backspace at the start of a screen line.
void backspace_at_line_start(Editor& ed) {
  NodeRef before = prev_node(ed, ed.cursor.node);
  if (is_page_break(ed, before)) {
    // The two pages merge; the cursor goes to the end of the line above.
    NodeRef here = ed.cursor.node;
    NodeRef line_end = prev_node(ed, before);
    remove_and_go_to(ed, before, here);
    if (is_line_break(ed, line_end)) {
      ed.cursor.node = line_end;
      ed.cursor.col = line_end_column(ed);
    } else {
      ed.cursor.col = element_start_column(ed);
    }
    ed.cursor.offset = 0;
    ed.cursor.line = line_in_page(ed);
    ed.cursor.page -= 1;
    ed.cursor.row -= 2;
    redisplay(ed);
    return;
  }
  go_to_previous_line_end(ed);
  ed.cursor.line -= 1;
  ed.cursor.row -= 1;
  ed.cursor.col = line_end_column(ed);
  page_check(ed);
  // From the window's top row the line above is scrolled into view.
  keep_cursor_in_window(ed);
  ed.EditLine.clear();
  render_line(ed);
  show_status(ed, false);
}

// The cursor stands right after the previous node: that node loses its
// last character.
void backspace_after_node(Editor& ed) {
  NodeRef here = ed.cursor.node;
  NodeRef before = prev_node(ed, here);
  if (is_tab(ed, before)) {
    remove_and_go_to(ed, before, here);
    ed.cursor.col = element_start_column(ed);
  } else if (is_blank(ed, before) || text_length(ed, before) == 1) {
    remove_and_go_to(ed, before, here);
    ed.cursor.col -= 1;
  } else {
    // The head node has no text to shorten.
    std::string_view word = node_text(ed, before);
    if (!is_head(ed, before)) set_word_text(ed, before, word.substr(0, word.size() - 1));
    ed.cursor.col -= 1;
  }
}

// The cursor is on the first character of a word after a blank or tab:
// the separator goes and the words on both sides join.
void backspace_before_word(Editor& ed) {
  NodeRef word = ed.cursor.node;
  NodeRef separator = prev_node(ed, word);
  NodeRef first = prev_node(ed, separator);
  remove_and_go_to(ed, separator, word);
  ed.cursor.offset = 0;
  join_at_cursor(ed, first, word);
  ed.cursor.col = element_start_column(ed) + ed.cursor.offset;
}

}  // namespace

void backspace_key(Editor& ed, int offset, int /*ch*/) {
  if (ed.cursor.page == 1 && ed.cursor.line == 1 && ed.cursor.col == ed.LeftMargin) return;
  if (ed.cursor.col == ed.LeftMargin) {
    backspace_at_line_start(ed);
    return;
  }
  NodeRef n = ed.cursor.node;
  NodeRef before = prev_node(ed, n);
  if (is_separator(ed, n) || is_end_mark(ed, n) || (offset == 0 && is_word(ed, before))) {
    backspace_after_node(ed);
  } else if (offset == 0 && (is_blank(ed, before) || is_tab(ed, before))) {
    backspace_before_word(ed);
  } else if (offset > 0) {
    ed.EditLine.assign(node_text(ed, n));
    remove_before(ed, offset);
    int kept = ed.cursor.offset;
    commit_edit_line(ed);
    ed.cursor.offset = kept;
    ed.cursor.col -= 1;
  }
  render_line(ed);
  show_status(ed, false);
}

void join_across_separator(Editor& ed) {
  NodeRef separator = ed.cursor.node;
  NodeRef before = prev_node(ed, separator);
  NodeRef after = next_node(ed, separator);
  remove_and_go_to(ed, separator, before);
  ed.EditLine.clear();
  if (!join_at_cursor(ed, before, after)) ed.cursor.node = after;
}

void delete_key(Editor& ed, int position) {
  NodeRef n = ed.cursor.node;
  if (is_word(ed, n)) {
    int length = text_length(ed, n);
    if (length == 1) {
      remove_and_go_to(ed, n, next_node(ed, n));
    } else {
      take_word_without(ed, position);
      commit_edit_line(ed);
      ed.cursor.offset = position;
      if (position >= length - 1) {
        ed.cursor.to_element(next_node(ed, ed.cursor.node));
      }
    }
    render_line(ed);
  } else if (is_line_break(ed, n) && is_page_break(ed, next_node(ed, n))) {
    return;
  } else {
    NodeRef before = prev_node(ed, n), after = next_node(ed, n);
    ed.cursor.offset = 0;
    if (is_word(ed, before) && is_word(ed, after) && ed.cursor.col == ed.LeftMargin) {
      // The words stay apart; the window is drawn again instead.
      remove_and_go_to(ed, n, after);
      redisplay(ed);
    } else {
      join_across_separator(ed);
      render_line(ed);
    }
  }
  show_status(ed, false);
}

}  // namespace quillora
