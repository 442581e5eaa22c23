/*
 * Recolours the screen cells of a match of known length that begins at the cursor. highlight_match
 * walks the elements from there and hands each to Painter, which carries the row and column along;
 * the same walk in the text colour takes the highlight off again.
 */
#include "search/highlight.hpp"

#include "display/line_navigation.hpp"
#include "search/line_steps.hpp"
#include "search/text_places.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

class Painter {
 public:
  Painter(Editor& ed, std::uint8_t attr)
      : ed_(ed), attr_(attr), line_(line_place_of_cursor(ed)), col_(ed.cursor.col) {}

  void cells(int width) {
    for (int i = 0; i < width; ++i)
      set_cell_attr(ed_.screen, ed_.layout.text_window, line_.row, col_ + i, attr_);
    col_ += width;
  }
  void next_line(NodeRef line_end) {
    // The row can drop by two here, since step_down also counts the separator row after a full
    // page.
    step_down(ed_, line_, line_end);
    col_ = ed_.LeftMargin;
  }
  int col() const { return col_; }

 private:
  Editor& ed_;
  std::uint8_t attr_;
  LineOnScreen line_;
  int col_;
};

}  // namespace

void highlight_match(Editor& ed, std::size_t length, bool on) {
  Painter paint(ed, on ? MatchAttribute : on_black(ed.layout.text_colour));
  NodeRef n = ed.cursor.node;
  std::size_t offset = static_cast<std::size_t>(std::max(ed.cursor.offset, 0));
  for (std::size_t left = length; left > 0; n = next_node(ed, n), offset = 0) {
    Piece kind = piece_of(ed, n);
    if (kind == Piece::Edge) return;
    if (kind == Piece::Word) {
      std::string_view text = node_text(ed, n);
      // An offset at or past the word's end paints nothing and the walk goes on. With 7 characters
      // left at offset 3 of a 5-letter word, 2 are painted and 5 stay for what follows.
      std::size_t count = offset < text.size() ? std::min(left, text.size() - offset) : 0;
      paint.cells(static_cast<int>(count));
      left -= count;
      continue;
    }
    // A cut inside a long word is no separator and uses up none of the length; counting it would
    // leave the match's last character unpainted.
    if (kind == Piece::Separator) left -= 1;
    if (is_line_break(ed, n)) {
      paint.next_line(n);
    } else if (is_tab(ed, n)) {
      paint.cells(tab_width(ed, paint.col(), 1));
    } else {
      paint.cells(1);
    }
  }
}

}  // namespace quillora
