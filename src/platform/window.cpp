/*
 * Draws into windows by turning interior-relative positions into screen cells. cell() does the
 * clipping: it gives null outside the interior or the screen, and the text writers skip such cells
 * while the window's cursor still advances. Colour comes from the window's attribute at the moment
 * of the call, so set_colour has to come before the clear or write it is meant for.
 */
#include "platform/window.hpp"

#include <algorithm>

namespace quillora {
namespace {

bool row_inside(const Window& w, int row) { return row >= 0 && row < w.interior.height(); }

Cell* cell(Screen& s, const Window& w, int row, int col) {
  if (!row_inside(w, row) || col < 0 || col >= w.interior.width()) return nullptr;
  int r = w.interior.top + row, c = w.interior.left + col;
  return Screen::inside(r, c) ? &s.at(r, c) : nullptr;
}

// A negative start is raised to 0, and a start past `to` fills nothing, as after a write that ran
// off the right edge.
void fill_row(Screen& s, const Window& w, int row, int from, int to, Cell value) {
  for (int c = std::max(from, 0); c <= to; ++c) {
    if (Cell* p = cell(s, w, row, c)) *p = value;
  }
}

void draw_frame(Screen& s, const Window& w) {
  const BorderStyle& f = *w.frame;
  if (!f.framed()) return;
  const Rect& in = w.interior;
  int top = in.top - 1, bottom = in.bottom + 1, left = in.left - 1, right = in.right + 1;
  // Bypasses cell() because the frame lies outside the interior; parts that fall off the screen
  // are left out.
  auto put = [&](int r, int c, std::uint8_t ch) {
    if (Screen::inside(r, c)) s.at(r, c) = Cell{ch, f.attr};
  };
  for (int c = left + 1; c < right; ++c) {
    put(top, c, f.chars[0]);
    put(bottom, c, f.chars[0]);
  }
  for (int r = top + 1; r < bottom; ++r) {
    put(r, left, f.chars[1]);
    put(r, right, f.chars[1]);
  }
  put(top, left, f.chars[2]);
  put(top, right, f.chars[3]);
  put(bottom, right, f.chars[4]);
  put(bottom, left, f.chars[5]);
}

}  // namespace

// Only the low four bits survive, so the background turns black: 0x17 becomes 0x07.
void set_colour(Window& w, int colour) { w.attr = on_black(colour); }

void open_window(Screen& s, Window& w) {
  clear_window(s, w);
  draw_frame(s, w);
}

void clear_window(Screen& s, Window& w) {
  for (int r = 0; r < w.interior.height(); ++r) {
    fill_row(s, w, r, 0, w.interior.width() - 1, Cell{' ', w.attr});
  }
  // Only the window's cursor goes home; the hardware cursor stays until a sync.
  w.row = 0;
  w.col = 0;
}

void go_to(Window& w, int row, int col) {
  w.row = row;
  w.col = col;
}

void sync_cursor(Screen& s, const Window& w) {
  s.cursor.row = w.interior.top + w.row;
  s.cursor.col = w.interior.left + w.col;
}

void place_cursor(Screen& s, Window& w, int row, int col) {
  go_to(w, row, col);
  sync_cursor(s, w);
}

void write(Screen& s, Window& w, std::string_view text, Rest rest) {
  for (unsigned char ch : text) {
    if (Cell* p = cell(s, w, w.row, w.col)) *p = Cell{ch, w.attr};
    // Advances for clipped characters too: "abc" at column 78 of an 80-wide window stores two,
    // ends at column 81 and leaves nothing to blank.
    ++w.col;
  }
  if (w.blank_rest && rest == Rest::AsWindow) fill_row(s, w, w.row, w.col, w.interior.width() - 1, Cell{' ', w.attr});
}

void write_at(Screen& s, Window& w, int row, int col, std::string_view text, Rest rest) {
  go_to(w, row, col);
  write(s, w, text, rest);
}

// Unlike write, this leaves the rest of the row alone whatever blank_rest says.
void write_repeat(Screen& s, Window& w, std::uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) {
    if (Cell* p = cell(s, w, w.row, w.col)) *p = Cell{ch, w.attr};
    ++w.col;
  }
}

void set_cell_attr(Screen& s, const Window& w, int row, int col, std::uint8_t attr) {
  if (Cell* p = cell(s, w, row, col)) p->attr = attr;
}

void window_cursor_left(Screen& s, Window& w) {
  if (w.col > 0) --w.col;
  sync_cursor(s, w);
}

void window_cursor_right(Screen& s, Window& w) {
  if (w.col < w.interior.width() - 1) ++w.col;
  sync_cursor(s, w);
}

void insert_cell(Screen& s, Window& w) {
  sync_cursor(s, w);
  if (!row_inside(w, w.row)) return;
  // Runs from the right edge so that each cell is read before it is overwritten; the last column's
  // character drops off.
  for (int c = w.interior.width() - 1; c > w.col; --c) {
    Cell* to = cell(s, w, w.row, c);
    Cell* from = cell(s, w, w.row, c - 1);
    if (to && from) *to = *from;
  }
  if (Cell* p = cell(s, w, w.row, w.col)) *p = Cell{' ', w.attr};
}

void delete_cell(Screen& s, Window& w) {
  sync_cursor(s, w);
  if (!row_inside(w, w.row)) return;
  int last = w.interior.width() - 1;
  // Runs the other way from insert_cell, again to read each cell before it is overwritten.
  for (int c = std::max(w.col, 0); c < last; ++c) {
    Cell* to = cell(s, w, w.row, c);
    Cell* from = cell(s, w, w.row, c + 1);
    if (to && from) *to = *from;
  }
  if (Cell* p = cell(s, w, w.row, last)) *p = Cell{' ', w.attr};
}

void clear_to_end_of_row(Screen& s, Window& w) {
  sync_cursor(s, w);
  fill_row(s, w, w.row, w.col, w.interior.width() - 1, Cell{' ', w.attr});
}

void scroll_up(Screen& s, const Window& w, int first, int last, std::uint8_t fill) {
  first = std::max(first, 0);
  last = std::min(last, w.interior.height() - 1);
  if (first > last) return;
  // Works top down: for rows 2 to 4, row 3 goes to 2, then 4 to 3, and row 4 is blanked.
  for (int r = first; r < last; ++r) {
    for (int c = 0; c < w.interior.width(); ++c) *cell(s, w, r, c) = *cell(s, w, r + 1, c);
  }
  fill_row(s, w, last, 0, w.interior.width() - 1, Cell{' ', fill});
}

void scroll_down(Screen& s, const Window& w, int first, int last, std::uint8_t fill) {
  first = std::max(first, 0);
  last = std::min(last, w.interior.height() - 1);
  if (first > last) return;
  // Works bottom up, or the first row would be copied into every row below it.
  for (int r = last; r > first; --r) {
    for (int c = 0; c < w.interior.width(); ++c) *cell(s, w, r, c) = *cell(s, w, r - 1, c);
  }
  fill_row(s, w, first, 0, w.interior.width() - 1, Cell{' ', fill});
}

}  // namespace quillora
