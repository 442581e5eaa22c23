// The quick path for typing at the end of the document.
#include "editing/typing.hpp"

#include "display/menu_area.hpp"

namespace quillora {

int append_typed_character(Editor& ed, int count, int ch) {
  ed.cursor.col += 1;
  ed.EditLine.put(static_cast<std::size_t>(count), static_cast<unsigned char>(ch));
  count += 1;
  char text[2] = {static_cast<char>(ch), 0};
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col - 1, text, Rest::Keep);
  show_status(ed, false);
  return count;
}

int take_back_character(Editor& ed, int count) {
  Window& w = ed.layout.text_window;
  place_cursor(ed.screen, w, ed.cursor.row, ed.cursor.col);
  count -= 1;
  // The pending word is exactly what is left: nothing of the taken-back
  // character stays in EditLine for the routines that look at it.
  ed.EditLine.truncate(static_cast<std::size_t>(count));
  window_cursor_left(ed.screen, w);
  ed.screen.cursor.visible = false;
  delete_cell(ed.screen, w);
  ed.cursor.col -= 1;
  show_status(ed, false);
  return count;
}

std::string take_typed_word(Editor& ed, int count) {
  ed.EditLine.truncate(static_cast<std::size_t>(count));
  std::string typed = ed.EditLine.str();
  ed.EditLine.clear();
  return typed;
}

void refuse_long_word(Editor& ed, Tone tone, int colour) {
  sound(ed.platform, tone);
  set_colour(ed.layout.screen_window, colour);
  write_at(ed.screen, ed.layout.screen_window, 23, 0, "WORD IS TOO LONG", Rest::Keep);
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
}

}  // namespace quillora
