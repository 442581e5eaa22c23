#include "shell/command_keys.hpp"

#include "block/block_commands.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "display/render_line.hpp"
#include "editing/cursor_steps.hpp"
#include "editing/deleting.hpp"
#include "editing/entering.hpp"
#include "editing/hyphenation.hpp"
#include "editing/insert_editor.hpp"
#include "editing/line_commands.hpp"
#include "editing/overtype.hpp"
#include "editing/paging.hpp"
#include "editing/screen_jumps.hpp"
#include "editing/typing.hpp"
#include "editing/word_moves.hpp"
#include "files/directory.hpp"
#include "files/load_file.hpp"
#include "files/paste.hpp"
#include "files/save_file.hpp"
#include "help/help_screen.hpp"
#include "platform/tones.hpp"
#include "print/print_menu.hpp"
#include "print/typewriter.hpp"
#include "search/find.hpp"
#include "shell/quit.hpp"
#include "spell/spell_check.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool on_end_mark(const Editor& ed) { return is_end_mark(ed, ed.cursor.node); }

// Enter or Tab at the end of the document: the pending word is stored first.
void store_pending(Editor& ed, int count) {
  if (count > 0) insert_word_at_cursor(ed, take_typed_word(ed, count));
}

void enter_at_end(Editor& ed, int count) {
  store_pending(ed, count);
  insert_separator_at_cursor(ed, HardReturn);
  ed.cursor.to_next_row();
  show_status(ed, true);
}

void tab_at_end(Editor& ed, int count) {
  store_pending(ed, count);
  enter_tab(ed);
  if (ed.WrapColumn > ed.cursor.col) tab_move(ed, 1);
  render_line(ed);
  show_status(ed, true);
}

bool at_document_start(const Editor& ed) {
  return ed.cursor.page == 1 && ed.cursor.line == 1 && ed.cursor.col == ed.LeftMargin;
}

// A file loaded into an empty, unchanged document leaves it what the file
// holds; loaded into one with text, it makes a document no file holds.
void load_into_document(Editor& ed) {
  bool was_blank = !ed.doc.changed && next_node(ed, ed.doc.head) == ed.doc.end_mark;
  load_file(ed, LoadMode::Prompt);
  if (was_blank) ed.doc.changed = false;
}

// Alt-Q: the quit command. A new document starts with nothing pending.
KeyResult quit_key(Session& session, int count) {
  Editor& ed = session.ed;
  switch (quit_command(session)) {
    case QuitAnswer::EndProgram: return {count, true};
    case QuitAnswer::NewDocument:
      ed.cursor.offset = 0;
      return {0};
    case QuitAnswer::Stay: break;
  }
  return {count};
}

}  // namespace

// The key that ended an edit runs as if the main loop had read it: the
// user can't see that an edit was going on.
KeyResult edit_word(Session& session, int count, int started_by_character) {
  Editor& ed = session.ed;
  EditEnd end = insert_editor(ed, started_by_character);
  if (!end.command) return {count};
  KeyResult after = dispatch_extended_key(session, count, *end.command);
  ed.LastKey = Key();
  if (end.redraw_after && !after.ends_program) finish_editing(ed);
  return after;
}

KeyResult dispatch_extended_key(Session& session, int count, Scan scan_code) {
  Editor& ed = session.ed;
  NodeRef n = ed.cursor.node;
  switch (scan_code) {
    case scan::Left: cursor_left(ed); break;
    case scan::Right:
      if (!on_end_mark(ed) && !is_head(ed, n)) cursor_right(ed, true);
      break;
    case scan::Ins: toggle_insert_mode(ed); break;
    case scan::Del:
      // The pending count means something only on the end mark, where Del
      // is not offered: it is kept as it was.
      if (!on_end_mark(ed)) return edit_word(session, count, 0);
      break;
    case scan::Up: cursor_up(ed); break;
    case scan::Down: cursor_down(ed, true); break;
    case scan::CtrlLeft: word_left(ed); break;
    case scan::CtrlRight:
      if (!on_end_mark(ed) && !node_text(ed, n).empty()) word_right(ed);
      break;
    case scan::CtrlEnd: delete_to_line_end(ed); break;
    case scan::Alt1: break;
    case scan::Home: home_prefix(ed); break;
    case scan::End: line_end(ed); break;
    case scan::AltN: new_page(ed); break;
    case scan::AltH:
    case scan::F1: show_help(ed); break;
    case scan::PgUp: page_up(ed); break;
    case scan::PgDn: page_down(ed); break;
    case scan::AltL: load_into_document(ed); break;
    case scan::AltS:
      save_file(ed);
      redraw_menu(ed);
      break;
    case scan::AltT:
      typewriter_command(ed, session.print);
      break;
    case scan::AltR: redisplay(ed); break;
    case scan::AltD: directory_command(ed); break;
    case scan::AltP:
    case scan::CtrlPrtSc:
      print_command(ed, session.print);
      break;
    case scan::AltF:
      find_command(ed, session.search);
      break;
    case scan::AltB: block_command(ed); break;
    case scan::F7: spell_check_command(ed, session.spell); break;
    case scan::Paste: paste_text(ed, ed.platform.take_paste()); break;
    case scan::AltQ:
      return quit_key(session, count);
    default: break;
  }
  return {count};
}

KeyResult handle_character(Session& session, int count, Key ch) {
  Editor& ed = session.ed;
  bool at_end = on_end_mark(ed);
  bool insert = ed.InsertMode;
  if (insert && ch == key::Backspace && ed.cursor.col > ed.LeftMargin && count > 0 && at_end) {
    count = take_back_character(ed, count);
  } else if (ch == key::Backspace) {
    if (!at_document_start(ed)) backspace_key(ed, ed.cursor.offset, ch.char_code());
  } else if (ch == key::Enter && at_end) {
    enter_at_end(ed, count);
  } else if (ch == key::Tab && at_end) {
    tab_at_end(ed, count);
  } else if (ch == key::Tab) {
    return edit_word(session, count, 1);
  } else if (ch == key::Space && at_end) {
    if (insert) {
      ed.cursor.col += 1;
      show_status(ed, false);
    } else {
      overtype(ed, ch.char_code());
      count = ed.cursor.offset;
      ch = Key();
    }
  } else if (ch.char_code() < ' ' && ch != key::Enter) {
    // other control characters do nothing; Enter inside the document edits
  } else if (insert && count < TypedWordLimit && at_end) {
    count = append_typed_character(ed, count, cp437_code(ch).value());
  } else if (count >= TypedWordLimit && at_end) {
    refuse_long_word(ed, RefusalTone, ed.layout.highlight_colour);
  } else if (insert || ch == key::Enter) {
    return edit_word(session, count, 1);
  } else {
    overtype(ed, cp437_code(ch).value());
    count = ed.cursor.offset;
    ch = Key();
  }
  // Only a word typed at the end of the document is hyphenated here: a
  // command run from inside a word (a load puts the cursor behind it) can
  // leave the column past the margin with no word being typed.
  if (ed.InsertMode && ch != key::Space && at_end && ed.cursor.col > ed.RightMargin) {
    count = hyphenate_typed_word(ed, count);
  }
  return {count};
}

}  // namespace quillora
