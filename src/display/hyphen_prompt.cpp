#include "display/hyphen_prompt.hpp"

#include <algorithm>
#include <optional>

#include "display/menu_area.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

void show_hyphen(Editor& ed, int col) {
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, col, "-", Rest::Keep);
  window_cursor_left(ed.screen, ed.layout.text_window);
}

void move_hyphen_left(Editor& ed) {
  Window& w = ed.layout.text_window;
  delete_cell(ed.screen, w);
  window_cursor_left(ed.screen, w);
  insert_cell(ed.screen, w);
  show_hyphen(ed, ed.cursor.col - 1);
  ed.cursor.col -= 1;
}

void move_hyphen_right(Editor& ed) {
  Window& w = ed.layout.text_window;
  delete_cell(ed.screen, w);
  window_cursor_right(ed.screen, w);
  insert_cell(ed.screen, w);
  show_hyphen(ed, ed.cursor.col + 1);
  ed.cursor.col += 1;
}

}  // namespace

// Shows the hyphen at the right margin and lets the user move it. Returns
// the split index. The hyphen stops at the word's first character,
// so both parts hold a character, except for a word that starts at the
// right margin: none of it fits, and it moves to the next line whole (an
// empty first part), which keeps the line from asking again.
int hyphen_prompt(Editor& ed, int length) {
  ed.platform.bell();
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window, "Position hyphen and then press ESC");
  set_colour(ed.layout.menu_window, ed.layout.text_colour);

  int split = length - (ed.cursor.col - ed.RightMargin);
  split = std::clamp(split, 0, std::max(length - 1, 0));
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.RightMargin);
  ed.cursor.col = ed.RightMargin;
  insert_cell(ed.screen, ed.layout.text_window);
  show_hyphen(ed, ed.cursor.col);

  for (;;) {
    show_status(ed, false);
    std::optional<Key> k = key_unless_ending([&ed] { return read_key(ed); });
    if (!k || k == key::Esc) break;
    if (*k == scan::Left && ed.cursor.col > ed.WrapColumn && split > 1) {
      --split;
      move_hyphen_left(ed);
    } else if (*k == scan::Right && ed.cursor.col < ed.RightMargin &&
               split < length - 1) {
      ++split;
      move_hyphen_right(ed);
    }
  }
  window_cursor_right(ed.screen, ed.layout.text_window);
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col + 1, "  ");
  return split;
}

int ask_hyphen_position(Editor& ed, const HyphenRequest& request, std::string_view row) {
  ed.cursor.col = request.end_col;
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, 0, row);
  return hyphen_prompt(ed, static_cast<int>(request.word.size()));
}

}  // namespace quillora
