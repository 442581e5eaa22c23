// Changes to the word in EditLine, and the quick path for typing at the
// end of the document.
#include "document/chain.hpp"
#include "document/display.hpp"
#include "document/typing.hpp"
#include "shell/menu.hpp"

namespace quillora {

// Applies one change to EditLine and returns the position that follows from it: one less after
// RemoveBefore, otherwise the position passed in. Storing the word back into the chain is left to
// the caller.
int edit_line_op(Editor& ed, int position, int operation) {
  // A negative position counts as 0, since the cast alone would turn it into a huge index.
  auto at = [](int p) { return static_cast<std::size_t>(p < 0 ? 0 : p); };
  switch (operation) {
    case OpenGap:
      ed.EditLine.insert(at(position), ' ');
      place_cursor(ed.screen, ed.TextWindow, ed.CursorRow, ed.CursorCol);
      return position;
    case RemoveBefore:
      if (ed.WordOffset == 0) {
        NodeRef before = prev_node(ed, ed.CurrentNode);
        // With no node before, EditLine and WordOffset stay as they were.
        if (before == NoNode) return position;
        ed.CurrentNode = before;
        position = static_cast<int>(node_text(ed, before).size()) - 1;
        ed.WordOffset = position;
      }
      if (position > 0) ed.EditLine.erase(at(position - 1));
      ed.WordOffset -= 1;
      return position - 1;
    case RemoveAt:
      // The word is loaded afresh from its node, so whatever EditLine held before is dropped.
      ed.EditLine.assign(node_text(ed, ed.CurrentNode));
      ed.EditLine.erase(at(position));
      return position;
    case DropFront:
      // Drops the first `position` characters: 3 turns "letter" into "ter".
      ed.EditLine.erase(0, at(position));
      place_cursor(ed.screen, ed.TextWindow, ed.CursorRow, ed.CursorCol);
      return position;
    default:
      return position;
  }
}

// The chain isn't touched: the character goes to index count of EditLine and the new count is
// returned, so the caller must carry it on to the next call.
int append_typed_character(Editor& ed, int count, int ch) {
  ed.CursorCol += 1;
  ed.EditLine.put(static_cast<std::size_t>(count), static_cast<unsigned char>(ch));
  count += 1;
  char text[2] = {static_cast<char>(ch), 0};
  // CursorCol has already advanced: typed at column 10, the character is drawn at 10 and the
  // cursor stands at 11.
  write_at(ed.screen, ed.TextWindow, ed.CursorRow, ed.CursorCol - 1, text, Rest::Keep);
  show_status(ed, 0);
  return count;
}

int take_back_character(Editor& ed, int count) {
  Window& w = ed.TextWindow;
  place_cursor(ed.screen, w, ed.CursorRow, ed.CursorCol);
  count -= 1;
  // The pending word is exactly what is left: nothing of the taken-back
  // character stays in EditLine for the routines that look at it.
  ed.EditLine.truncate(static_cast<std::size_t>(count));
  // The window cursor was placed at the old column, so it steps left onto the character before the
  // cell is deleted.
  window_cursor_left(ed.screen, w);
  ed.screen.cursor.visible = false;
  delete_cell(ed.screen, w);
  ed.CursorCol -= 1;
  show_status(ed, 0);
  return count;
}

void refuse_long_word(Editor& ed, int hz, int colour) {
  ed.platform.tone(hz, 2);
  set_colour(ed.ScreenWindow, colour);
  write_at(ed.screen, ed.ScreenWindow, 23, 0, "WORD IS TOO LONG", Rest::Keep);
  // ScreenWindow goes back to the text colour so that later writes don't take the warning's.
  set_colour(ed.ScreenWindow, ed.TextColour);
}

}  // namespace quillora
