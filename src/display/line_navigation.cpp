// Line starts and ends, columns, and finding the element under a column.
#include "display/line_navigation.hpp"

#include <algorithm>
#include <cstring>

#include "display/menu_area.hpp"
#include "layout/tab_stops.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool is_break_or_end(const Editor& ed, NodeRef n) { return is_line_break(ed, n) || is_end_mark(ed, n); }

// Screen width of an element starting at column col. Only a one-byte
// text may be a tab; any other is as wide as it is long.
int element_width(Editor& ed, NodeRef n, int col) {
  std::size_t length = std::strlen(node_chars(ed, n));
  if (length != 1) return static_cast<int>(length);
  return is_tab(ed, n) ? tab_width(ed, col, 1) : 1;
}

}  // namespace

int tab_width(Editor& ed, int column, int direction) {
  if (direction == 0) return ed.cursor.col - element_start_column(ed);
  return tab_stop_width(column);
}

int element_start_column(Editor& ed) {
  NodeRef target = ed.cursor.node;
  int offset = ed.cursor.offset;
  go_to_line_start(ed);
  int col = column_from_line_start(ed, ed.cursor.node, target);
  ed.cursor.node = target;
  ed.cursor.offset = offset;
  return col;
}

int column_from_line_start(Editor& ed, NodeRef line_start, NodeRef target) {
  int col = ed.LeftMargin;
  for (NodeRef n = line_start; n != target && n != NoNode && !is_end_mark(ed, n);
       n = next_node(ed, n)) {
    col += element_width(ed, n, col);
  }
  return col;
}

void go_to_line_end(Editor& ed) {
  while (!is_break_or_end(ed, ed.cursor.node) && !is_head(ed, ed.cursor.node)) {
    ed.cursor.node = next_node(ed, ed.cursor.node);
  }
  ed.cursor.offset = 0;
}

bool go_to_previous_line_end(Editor& ed) {
  if (ed.cursor.line == 1 && ed.cursor.page == 1) return false;
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  go_to_line_start(ed);
  NodeRef before = prev_node(ed, ed.cursor.node);
  // On the document's first line there is no line above, whatever the
  // counters say (a document may begin with a page break).
  if (before == NoNode || is_head(ed, before)) {
    ed.cursor.node = from;
    ed.cursor.offset = offset;
    return false;
  }
  ed.cursor.node = before;
  return true;
}

bool go_to_previous_line(Editor& ed) {
  if (ed.cursor.line == 1 && ed.cursor.page == 1) return false;
  if (!go_to_previous_line_end(ed)) return false;
  NodeRef before = prev_node(ed, ed.cursor.node);
  // A line holding only a page break is passed over.
  if (is_page_break(ed, ed.cursor.node) && before != NoNode && !is_head(ed, before)) {
    ed.cursor.node = before;
  }
  go_to_line_start(ed);
  return true;
}

bool go_to_next_line(Editor& ed) {
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  go_to_line_end(ed);
  NodeRef after = next_node(ed, ed.cursor.node);
  if (after == NoNode || is_end_mark(ed, ed.cursor.node)) {
    ed.cursor.node = from;
    ed.cursor.offset = offset;
    return false;
  }
  ed.cursor.to_element(after);
  return true;
}

int line_end_column(Editor& ed) {
  NodeRef from = ed.cursor.node;
  int offset = ed.cursor.offset;
  NodeRef n = from;
  if (is_break_or_end(ed, n) || is_head(ed, n)) {
    NodeRef before = prev_node(ed, n);
    if (before == NoNode || is_line_break(ed, before) || is_head(ed, before)) return ed.LeftMargin;
  }
  go_to_line_start(ed);
  int col = ed.LeftMargin;
  for (n = ed.cursor.node; n != NoNode && !is_break_or_end(ed, n) && !is_head(ed, n);
       n = next_node(ed, n)) {
    // A tab just before the end mark counts one column.
    bool last_tab = is_tab(ed, n) && is_end_mark(ed, next_node(ed, n));
    col += last_tab ? 1 : element_width(ed, n, col);
  }
  ed.cursor.node = from;
  ed.cursor.offset = offset;
  return col;
}

void locate_cursor(Editor& ed) {
  // No column left of the margin belongs to an element: such a column
  // would give an offset before the element's start.
  ed.cursor.col = std::max(ed.cursor.col, ed.LeftMargin);
  int col = ed.LeftMargin;
  int i = 0;
  for (;;) {
    std::string_view text = node_text(ed, ed.cursor.node);
    i = 0;
    while (i < static_cast<int>(text.size()) && col <= ed.cursor.col) {
      if (ed.cursor.col == ed.LeftMargin) {
        i = 1;
        break;
      }
      if (is_tab(ed, ed.cursor.node)) {
        col += tab_width(ed, col, 1);
        break;
      }
      ++i;
      ++col;
    }
    bool more = col <= ed.cursor.col && !is_end_mark(ed, ed.cursor.node) &&
                ed.cursor.col != ed.LeftMargin && next_node(ed, ed.cursor.node) != NoNode;
    if (!more) break;
    ed.cursor.node = next_node(ed, ed.cursor.node);
  }
  ed.cursor.offset = i - 1;
  NodeRef n = ed.cursor.node;
  if (is_blank(ed, n) || is_line_break(ed, n)) ed.cursor.offset = 0;
  // The cursor never rests inside a tab: it goes to the tab stop.
  if (ed.cursor.col != ed.LeftMargin && is_tab(ed, n)) {
    ed.cursor.to_element(next_node(ed, n));
    ed.cursor.col = col;
  }
  show_status(ed, true);
}

// On the end mark the offset stays 0: the cursor shows where typing goes.
void fit_cursor_to_line(Editor& ed) {
  go_to_line_start(ed);
  int end = line_end_column(ed);
  if (ed.cursor.col > end) ed.cursor.col = end;
  locate_cursor(ed);
}

}  // namespace quillora
