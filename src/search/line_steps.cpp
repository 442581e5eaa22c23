#include "search/line_steps.hpp"

#include "store/chain.hpp"

namespace quillora {
namespace {

// The line in its page of the line that `line_end` ends.
int line_ended_by(Editor& ed, NodeRef line_end) {
  NodeRef on_line = is_page_break(ed, line_end) ? prev_node(ed, line_end) : line_end;
  return ed.doc.page_index.line_in_page(ed, on_line);
}

}  // namespace

LineOnScreen line_place_of_cursor(const Editor& ed) {
  return LineOnScreen{ed.cursor.row, ed.cursor.line, ed.cursor.page, false};
}

NodeRef line_break_before(const Editor& ed, NodeRef n) {
  if (n == NoNode || is_head(ed, n)) return ed.doc.head;
  NodeRef p = prev_node(ed, n);
  while (p != NoNode && !is_head(ed, p) && !is_line_break(ed, p)) p = prev_node(ed, p);
  return p == NoNode ? ed.doc.head : p;
}

bool is_lone_page_break(const Editor& ed, NodeRef n) {
  if (!is_page_break(ed, n)) return false;
  NodeRef before = prev_node(ed, n);
  return before == NoNode || is_head(ed, before) || is_line_break(ed, before);
}

void step_down(const Editor& ed, LineOnScreen& p, NodeRef line_end) {
  p.row += 1;
  p.after_separator = false;
  if (is_page_break(ed, line_end)) {
    p.page += 1;
    p.line = 1;
    return;
  }
  p.line += 1;
  // A full page ends with a separator row, unless a page break on the next
  // line ends it first.
  if (p.line > ed.LinesPerPage && !is_page_break(ed, next_node(ed, line_end))) {
    p.row += 1;
    p.page += 1;
    p.line = 1;
  }
}

void step_up(Editor& ed, LineOnScreen& p, NodeRef line_end) {
  p.row -= 1;
  if (is_page_break(ed, line_end)) {
    p.page -= 1;
    p.line = line_ended_by(ed, line_end);
    p.after_separator = is_lone_page_break(ed, line_end);
    return;
  }
  if (p.after_separator) {
    p.line = line_ended_by(ed, line_end);
  } else if (p.line > 1) {
    p.line -= 1;
  } else if (p.page > 1) {
    // The page above ended after its last line: its separator row.
    p.row -= 1;
    p.page -= 1;
    p.line = line_ended_by(ed, line_end);
  }
  p.after_separator = false;
}

}  // namespace quillora
