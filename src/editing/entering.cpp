// A blank, a tab or a hard return stored at the cursor, with the screen
// update each one needs.
#include "editing/entering.hpp"

#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

void step_back(Editor& ed) {
  NodeRef before = prev_node(ed, ed.cursor.node);
  if (before != NoNode) ed.cursor.node = before;
}

// Past the wrap column a blank ends the line.
void blank_ends_line(Editor& ed) {
  NodeRef n = ed.cursor.node;
  if (is_soft_break(ed, n) || is_hard_return(ed, n)) {
    step_back(ed);
    insert_separator_at_cursor(ed, Blank);
    ed.cursor.node = next_node(ed, ed.cursor.node);
    if (is_hard_return(ed, ed.cursor.node) && prev_node(ed, ed.cursor.node) != NoNode) {
      // The blank is stored before the break, which stands for none.
      step_back(ed);
      insert_soft_break_at_cursor(ed, 0);
      ed.cursor.node = next_node(ed, ed.cursor.node);
    } else {
      step_forward_unless_at_end(ed);
    }
    open_row_below(ed);
  } else {
    write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col, " ");
    open_row_below(ed);
    insert_separator_at_cursor(ed, SoftBreak);
    step_forward_unless_at_end(ed);
  }
  ed.cursor.to_next_row();
  page_check(ed);
  keep_cursor_in_window(ed);
}

}  // namespace

void enter_blank(Editor& ed) {
  if (ed.cursor.col > ed.WrapColumn) {
    blank_ends_line(ed);
    return;
  }
  insert_separator_at_cursor(ed, Blank);
  step_forward_unless_at_end(ed);
}

void enter_tab(Editor& ed) {
  if (ed.cursor.col > ed.WrapColumn) {
    // Past the wrap column (only typing at the document's end gets there)
    // the tab starts the next line. The chain takes the wrap as a blank
    // there would, so the word before and the next word typed stay two
    // words, and the tab is kept at the new line's start: the break stands
    // for no blank of the text.
    if (!reserve_room(ed, {NodeBytes, 2, NodeBytes, 2})) return;
    open_row_below(ed);
    insert_soft_break_at_cursor(ed, 0);
    ed.cursor.to_next_row();
  }
  insert_separator_at_cursor(ed, TabMark);
  show_status(ed, false);
}

void enter_return(Editor& ed) {
  open_row_below(ed);
  insert_separator_at_cursor(ed, HardReturn);
  render_line(ed);
  ed.cursor.to_next_row();
  show_status(ed, true);
}

}  // namespace quillora
