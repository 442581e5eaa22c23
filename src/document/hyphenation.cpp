#include "document/hyphenation.hpp"

#include <algorithm>
#include <string>

#include "document/chain.hpp"
#include "document/display.hpp"
#include "shell/menu.hpp"

namespace quillora {
namespace {

void show_hyphen(Editor& ed, int col) {
  write_at(ed.screen, ed.TextWindow, ed.CursorRow, col, "-", Rest::Keep);
  window_cursor_left(ed.screen, ed.TextWindow);
}

void move_hyphen_left(Editor& ed) {
  Window& w = ed.TextWindow;
  delete_cell(ed.screen, w);
  window_cursor_left(ed.screen, w);
  insert_cell(ed.screen, w);
  show_hyphen(ed, ed.CursorCol - 1);
  ed.CursorCol -= 1;
}

void move_hyphen_right(Editor& ed) {
  Window& w = ed.TextWindow;
  delete_cell(ed.screen, w);
  window_cursor_right(ed.screen, w);
  insert_cell(ed.screen, w);
  show_hyphen(ed, ed.CursorCol + 1);
  ed.CursorCol += 1;
}

// Shows the hyphen at the right margin, lets the user move it, and cuts
// EditLine to the part before it (the whole word stays in WorkLine).
// Returns the split index. Both parts always hold at least one character:
// the hyphen stops at the word's first character.
int hyphen_prompt(Editor& ed, int length) {
  ed.platform.bell();
  open_prompt(ed);
  write(ed.screen, ed.MenuWindow, "Position hyphen and then press ESC");
  set_colour(ed.MenuWindow, ed.TextColour);

  int split = length - (ed.CursorCol - ed.RightMargin);
  split = std::clamp(split, 1, std::max(length - 1, 1));
  place_cursor(ed.screen, ed.TextWindow, ed.CursorRow, ed.RightMargin);
  ed.CursorCol = ed.RightMargin;
  insert_cell(ed.screen, ed.TextWindow);
  show_hyphen(ed, ed.CursorCol);

  for (;;) {
    show_status(ed, 0);
    KeyCode k = ed.platform.wait_key();
    if (k == key::Esc) break;
    if (k == extended_key(scan::Left) && ed.CursorCol > ed.WrapColumn && split > 1) {
      --split;
      move_hyphen_left(ed);
    } else if (k == extended_key(scan::Right) && ed.CursorCol < ed.RightMargin &&
               split < length - 1) {
      ++split;
      move_hyphen_right(ed);
    }
  }
  window_cursor_right(ed.screen, ed.TextWindow);
  write_at(ed.screen, ed.TextWindow, ed.CursorRow, ed.CursorCol + 1, "  ");

  ed.WorkLine.assign(ed.EditLine.view());
  ed.EditLine.truncate(static_cast<std::size_t>(split));
  return split;
}

// Everything of the word after the split. While a word is typed inside the
// document the cursor may stand before its end, so the rest runs to the end
// of the text, not only to the cursor.
std::string rest_of_word(const Editor& ed, int split) {
  std::string_view word = ed.WorkLine.view();
  return std::string(word.substr(std::min(static_cast<std::size_t>(split), word.size())));
}

}  // namespace

void ask_hyphen_position(Editor& ed, int length, int mode) {
  int split = hyphen_prompt(ed, length);
  insert_node(ed, Word);
  insert_node(ed, HyphenBreak);
  ed.EditLine.assign(rest_of_word(ed, split));
  insert_node(ed, Word);
  if (mode == PrintLine) {
    open_prompt(ed);
    write(ed.screen, ed.MenuWindow, "Please wait...");
    sync_cursor(ed.screen, ed.MenuWindow);
  } else {
    redraw_menu(ed);
  }
}

int hyphenate_typed_word(Editor& ed, int length) {
  if (ed.CursorCol <= ed.RightMargin) return length;
  int split = hyphen_prompt(ed, length);
  insert_node(ed, Word);
  new_screen_line(ed);
  page_check(ed);
  keep_cursor_in_window(ed);
  insert_node(ed, HyphenBreak);

  // The cursor stands where it stood in the word: after the typed part.
  int typed_rest = length - split;
  ed.EditLine.assign(rest_of_word(ed, split));
  ed.CursorCol = ed.LeftMargin + typed_rest;
  write_at(ed.screen, ed.TextWindow, ed.CursorRow, ed.LeftMargin, ed.EditLine.view());
  redraw_menu(ed);
  ed.LastKey = 1;
  return typed_rest;
}

}  // namespace quillora
