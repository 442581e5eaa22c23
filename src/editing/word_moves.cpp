// Ctrl-Right and Ctrl-Left: to the next word, and back to the gap before
// the previous word.
#include "editing/word_moves.hpp"

#include <algorithm>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/render_line.hpp"
#include "editing/cursor_position.hpp"
#include "editing/cursor_steps.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The column after the cursor's element.
int column_after_element(Editor& ed) {
  NodeRef n = ed.cursor.node;
  if (is_tab(ed, n)) return ed.cursor.col + tab_width(ed, ed.cursor.col, 1);
  return ed.cursor.col + (text_length(ed, n) - ed.cursor.offset);
}

void word_right_on_line(Editor& ed, int target) {
  ed.cursor.col = target;
  ed.cursor.node = next_node(ed, ed.cursor.node);
  while (is_blank(ed, ed.cursor.node)) {
    ed.cursor.node = next_node(ed, ed.cursor.node);
    ed.cursor.col += 1;
  }
  ed.cursor.offset = 0;
  show_status(ed, true);
}

void word_right_to_next_line(Editor& ed, int target, int end) {
  // From a break whose column is stale (the line was changed around it)
  // the count could fall left of the margin.
  int col = ed.LeftMargin + target - end - (is_line_break(ed, ed.cursor.node) ? 1 : 0);
  ed.cursor.col = std::max(col, ed.LeftMargin);
  if (go_to_next_line(ed)) {
    ed.cursor.offset = 0;
    ed.cursor.line += 1;
    ed.cursor.row += 1;
    page_check_down(ed);
  }
  show_status(ed, true);
}

void land_at_document_start(Editor& ed) {
  ed.cursor.offset = 0;
  ed.cursor.col = ed.LeftMargin;
  show_status(ed, true);
}

// From a gap or a line's end, back onto the last character of the word
// before. The steps stop at the document's first element.
void back_onto_previous_word(Editor& ed) {
  NodeRef n = ed.cursor.node;
  NodeRef before = prev_node(ed, n);
  bool from_blank = ed.cursor.col > ed.LeftMargin && is_blank(ed, n) && !is_tab(ed, before);
  bool from_line_end = (is_line_break(ed, n) || is_end_mark(ed, n)) && !is_line_break(ed, before) &&
                       !is_head(ed, before);
  if (!from_blank && !from_line_end) return;
  do {
    ed.cursor.node = prev_node(ed, ed.cursor.node);
    ed.cursor.offset = text_length(ed, ed.cursor.node) - 1;
    // A tab is stepped over by its width, as Left does.
    if (is_tab(ed, ed.cursor.node)) {
      tab_move(ed, 0);
    } else {
      ed.cursor.col -= 1;
    }
  } while (ed.cursor.col > ed.LeftMargin && is_blank(ed, ed.cursor.node) && !on_first_element(ed));
}

// The word began its line: the cursor goes to the end of the line above,
// past a lone page-break line and a page end.
void word_left_to_previous_line(Editor& ed) {
  ed.cursor.line -= 1;
  ed.cursor.row -= 1;
  while (is_page_break(ed, ed.cursor.node) && !on_first_element(ed)) {
    ed.cursor.node = prev_node(ed, ed.cursor.node);
    ed.cursor.line = line_in_page(ed);
    ed.cursor.page -= 1;
    ed.cursor.row -= 1;
  }
  if (ed.cursor.line < 1) {
    ed.cursor.line = line_in_page(ed);
    ed.cursor.page -= 1;
    ed.cursor.row -= 1;
  }
  // The cursor stands on the line's break: no offset into the word it
  // came from goes with it.
  ed.cursor.offset = 0;
  ed.cursor.col = line_end_column(ed);
  page_check_up(ed);
  show_status(ed, true);
}

}  // namespace

void word_right(Editor& ed) {
  int end = line_end_column(ed);
  int target = column_after_element(ed);
  if (!is_end_mark(ed, next_node(ed, ed.cursor.node))) {
    render_line(ed);
    if (target >= end) {
      word_right_to_next_line(ed, target, end);
    } else {
      word_right_on_line(ed, target);
    }
  }
  render_line(ed);
}

void word_left(Editor& ed) {
  if (on_first_element(ed)) {
    land_at_document_start(ed);
    return;
  }
  if (is_head(ed, ed.cursor.node)) return;
  NodeRef two_before = prev_node(ed, prev_node(ed, ed.cursor.node));
  if (two_before == NoNode || is_head(ed, two_before)) return;

  back_onto_previous_word(ed);
  if (on_first_element(ed)) {
    land_at_document_start(ed);
    return;
  }
  int start = ed.cursor.col - ed.cursor.offset - 1;
  ed.cursor.node = prev_node(ed, ed.cursor.node);
  if (is_tab(ed, ed.cursor.node)) {
    ed.cursor.col -= ed.cursor.offset;
    start = ed.cursor.col - tab_width(ed, ed.cursor.col, 0);
  }
  while (is_blank(ed, ed.cursor.node) && is_blank(ed, prev_node(ed, ed.cursor.node))) {
    ed.cursor.node = prev_node(ed, ed.cursor.node);
    start -= 1;
  }
  if (start < ed.LeftMargin) {
    word_left_to_previous_line(ed);
    return;
  }
  ed.cursor.col = start;
  bool before_tab = is_tab(ed, next_node(ed, ed.cursor.node)) && !is_blank(ed, ed.cursor.node);
  ed.cursor.offset = before_tab ? text_length(ed, ed.cursor.node) - 1 : 0;
  show_status(ed, true);
}

}  // namespace quillora
