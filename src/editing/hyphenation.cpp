#include "editing/hyphenation.hpp"

#include "display/hyphen_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "editing/edit_line.hpp"
#include "store/chain.hpp"

namespace quillora {

int hyphenate_typed_word(Editor& ed, int length) {
  if (ed.CursorCol <= ed.RightMargin) return length;
  int split = hyphen_prompt(ed, length);
  std::size_t first = ed.EditLine.length(), rest = rest_of_word(ed, split).size();
  if (!reserve_room(ed, {NodeBytes, first + 1, NodeBytes, 2, NodeBytes, rest + 1})) {
    // Without the memory for both parts the word stays whole, as typed.
    ed.EditLine = ed.WorkLine;
    redraw_menu(ed);
    return length;
  }
  insert_edit_line(ed);
  new_screen_line(ed);
  page_check(ed);
  keep_cursor_in_window(ed);
  insert_separator_at_cursor(ed, HyphenBreak);

  // The cursor stands where it stood in the word: after the typed part.
  int typed_rest = length - split;
  ed.EditLine.assign(rest_of_word(ed, split));
  ed.CursorCol = ed.LeftMargin + typed_rest;
  write_at(ed.screen, ed.layout.text_window, ed.CursorRow, ed.LeftMargin, ed.EditLine.view());
  redraw_menu(ed);
  ed.LastKey = Key::character(1);
  return typed_rest;
}

}  // namespace quillora
