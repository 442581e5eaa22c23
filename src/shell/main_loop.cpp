#include "shell/main_loop.hpp"

#include <algorithm>
#include <string>

#include "display/menu_area.hpp"
#include "editing/entering.hpp"
#include "editing/typing.hpp"
#include "files/load_file.hpp"
#include "files/paste.hpp"
#include "shell/command_keys.hpp"
#include "shell/opening.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// The longest word typed at the end of the document before it is stored
// without waiting for a blank.
int word_limit(const Editor& ed) { return ed.WrapColumn - ed.LeftMargin; }

void open_text_window(Editor& ed) {
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
}

// A typed blank (or an over-long word) ends the pending word.
void store_word_before_blank(Editor& ed) {
  int limit = word_limit(ed);
  if (ed.PendingCount > 0) insert_word_at_cursor(ed, take_typed_word(ed, ed.PendingCount));
  if (ed.PendingCount > limit) ed.cursor.col += 1;
  if (ed.LastKey == key::Space && ed.cursor.col > ed.WrapColumn) {
    insert_separator_at_cursor(ed, SoftBreak);
    ed.cursor.to_next_row();
  } else {
    enter_blank(ed);
  }
  ed.cursor.offset = 0;
  ed.PendingCount = 0;
  show_status(ed, true);
}

bool at_end(const Editor& ed) { return is_end_mark(ed, ed.cursor.node); }

}  // namespace

void store_pending_word(Editor& ed) {
  std::string typed = take_typed_word(ed, ed.PendingCount);
  // Refused for want of memory (the user has been told), the typed letters
  // are gone: the cursor goes back to where they began.
  if (!typed.empty() && !insert_word_at_cursor(ed, typed)) {
    ed.cursor.col = std::max(ed.LeftMargin, ed.cursor.col - ed.PendingCount);
  }
  ed.cursor.offset = 0;
  ed.PendingCount = 0;
}

void begin_main_loop(Editor& ed, std::string_view command_tail) {
  make_empty_document(ed);
  ed.PendingCount = 0;

  // Everything after the first blank is the file's name, as the system
  // spells it, whatever its length.
  std::string_view name = command_tail;
  if (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  set_given_name(ed, name);

  place_cursor(ed.screen, ed.layout.screen_window, 25, 0);
  open_text_window(ed);
  show_title_screen(ed);
  Opening opening = Opening::NotLoaded;
  if (!command_tail.empty()) {
    opening = open_named_file(ed);
    if (opening != Opening::Loaded) open_text_window(ed);
    ed.PendingCount = 0;
  } else {
    Key any_key = read_key(ed);
    open_text_window(ed);
    // Text pasted at the title screen is the document's first text.
    if (any_key == scan::Paste) paste_text(ed, ed.platform.take_paste());
  }
  redraw_menu(ed);
  if (!command_tail.empty()) tell_of_opening(ed, opening);
}

void main_loop(Session& session, std::string_view command_tail) {
  Editor& ed = session.ed;
  begin_main_loop(ed, command_tail);
  while (main_loop_turn(session)) {
  }
  set_colour(ed.layout.screen_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.screen_window);
}

bool main_loop_turn(Session& session) {
  Editor& ed = session.ed;
  bool blank_typed = ed.LastKey == key::Space && ed.InsertMode;
  if ((blank_typed || ed.PendingCount > word_limit(ed)) && at_end(ed)) store_word_before_blank(ed);
  ed.PreviousKey = ed.LastKey;

  Key k = read_key(ed);
  ed.LastKey = k;

  if (k.is_extended()) {
    if (ed.PendingCount > 0 && at_end(ed)) store_pending_word(ed);
    KeyResult result = dispatch_extended_key(session, ed.PendingCount, k.scan());
    ed.PendingCount = result.count;
    return !result.ends_program;
  }

  if (k == key::Tab && ed.PendingCount > 0 && at_end(ed)) store_pending_word(ed);
  KeyResult result = handle_character(session, ed.PendingCount, k);
  ed.PendingCount = k == key::Enter ? 0 : result.count;
  return !result.ends_program;
}

}  // namespace quillora
