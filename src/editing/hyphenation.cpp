#include "editing/hyphenation.hpp"

#include <algorithm>
#include <string>

#include "display/hyphen_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "editing/edit_line.hpp"
#include "store/chain.hpp"

namespace quillora {

int hyphenate_typed_word(Editor& ed, int length) {
  if (ed.cursor.col <= ed.RightMargin) return length;
  int split = hyphen_prompt(ed, length);
  // While a word is typed inside the document the cursor may stand before
  // its end, so the rest runs to the end of the text, not only to the cursor.
  LineBuffer whole = ed.EditLine;
  std::string rest(whole.view().substr(std::min(static_cast<std::size_t>(split), whole.length())));
  ed.EditLine.truncate(static_cast<std::size_t>(split));
  std::size_t first = ed.EditLine.length();
  if (!reserve_room(ed, {NodeBytes, first + 1, NodeBytes, 2, NodeBytes, rest.size() + 1})) {
    // Without the memory for both parts the word stays whole, as typed.
    ed.EditLine = whole;
    redraw_menu(ed);
    return length;
  }
  insert_edit_line(ed);
  ed.cursor.to_next_row();
  page_check(ed);
  keep_cursor_in_window(ed);
  insert_separator_at_cursor(ed, HyphenBreak);

  // The cursor stands where it stood in the word: after the typed part.
  int typed_rest = length - split;
  ed.EditLine.assign(rest);
  ed.cursor.col = ed.LeftMargin + typed_rest;
  write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.LeftMargin, ed.EditLine.view());
  redraw_menu(ed);
  ed.LastKey = Key::character(1);
  return typed_rest;
}

}  // namespace quillora
