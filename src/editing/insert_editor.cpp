// The insert editor: the word at the cursor is edited in EditLine, key by
// key, until a key ends the editing.
#include "editing/insert_editor.hpp"

#include <optional>
#include <string>

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "display/render_line.hpp"
#include "display/text_window.hpp"
#include "editing/cursor_steps.hpp"
#include "editing/deleting.hpp"
#include "editing/edit_line.hpp"
#include "editing/hyphenation.hpp"
#include "editing/store_word.hpp"
#include "editing/typing.hpp"
#include "platform/tones.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// A Tab typed inside the document is honoured up to this column.
constexpr int LastTabColumn = 60;

struct EditSession {
  int position = 0;
  int start_col = 0;  // where the element being edited starts on its row
  bool at_start = false;
  bool after_word = false;
  Key key;  // the key being handled
};

bool store(Editor& ed, const EditSession& s) {
  return store_edited_word(ed, s.position, s.start_col, s.at_start, s.after_word, s.key);
}

// The cursor after a break at the right margin stands after the typed part
// of the word: inside the rest of it, or on what follows.
void place_after_break(Editor& ed) {
  int offset = ed.cursor.col - ed.LeftMargin;
  NodeRef n = ed.cursor.node;
  // The rest of a word at the end of the text went in before the end
  // mark, where the cursor still stands.
  if (is_end_mark(ed, n) && is_word(ed, prev_node(ed, n))) {
    n = prev_node(ed, n);
    ed.cursor.node = n;
  }
  if (!is_word(ed, n)) {
    ed.cursor.offset = 0;
  } else if (offset < static_cast<int>(node_text(ed, n).size())) {
    ed.cursor.offset = offset;
  } else {
    ed.cursor.to_element(next_node(ed, n));
  }
}

// Typing pushed the cursor past the right margin: the word is split with a
// hyphen and the rest goes on the next line.
void break_at_right_margin(Editor& ed, EditSession& s) {
  if (!store(ed, s)) {
    finish_editing(ed);
    return;
  }
  if (s.after_word) ed.cursor.node = prev_node(ed, ed.cursor.node);
  ed.EditLine.assign(node_text(ed, ed.cursor.node));
  int word_length = static_cast<int>(ed.EditLine.length());
  // The word leaves the chain until its parts are stored: without room for
  // them it stays whole where it is, and the cursor goes to the line start.
  std::size_t room = ed.EditLine.length() + 1;
  if (!reserve_room(ed, {NodeBytes, room, NodeBytes, 2, NodeBytes, room})) {
    ed.EditLine.clear();
    go_to_line_start(ed);
    ed.cursor.offset = 0;
    ed.cursor.col = ed.LeftMargin;
    finish_editing(ed);
    return;
  }
  // The parts go where the word was, also after the break that starts its
  // line: put before that break they would join the line above.
  NodeRef before = prev_node(ed, ed.cursor.node);
  remove_element(ed, ed.cursor.node);
  ed.cursor.node = before;
  open_row_below(ed);
  s.at_start = true;
  s.position = hyphenate_typed_word(ed, s.after_word ? word_length : s.position);
  s.start_col = ed.cursor.col - s.position;
  ed.cursor.node = next_node(ed, ed.cursor.node);
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
  ed.LastKey = Key();
  s.key = Key();
  if (is_end_mark(ed, ed.cursor.node)) {
    insert_edit_line(ed);
  } else {
    store(ed, s);
  }
  render_line(ed);
  show_status(ed, false);
  place_after_break(ed);
}

enum class Outcome { Continue, EndEditing, Return };

// A printable character goes into the word at the edit position.
Outcome type_character(Editor& ed, EditSession& s) {
  if (s.position >= TypedWordLimit) {
    refuse_long_word(ed, LongWordTone, ed.layout.text_colour);
    return Outcome::Continue;
  }
  std::uint8_t byte = cp437_code(s.key).value();
  open_gap(ed, s.position);
  ed.EditLine.put(static_cast<std::size_t>(s.position), byte);
  s.position += 1;
  Window& w = ed.layout.text_window;
  ed.screen.cursor.visible = false;
  insert_cell(ed.screen, w);
  char text[2] = {static_cast<char>(byte), 0};
  write(ed.screen, w, text, Rest::Keep);
  ed.screen.cursor.visible = true;
  ed.cursor.col += 1;
  ed.cursor.offset += 1;
  if (ed.cursor.col <= ed.RightMargin) {
    show_status(ed, false);
    return Outcome::Continue;
  }
  break_at_right_margin(ed, s);
  return Outcome::Return;
}

Outcome handle_key(Editor& ed, EditSession& s) {
  Key k = s.key;
  if (k == key::Backspace) {
    if (s.position <= 0) return Outcome::Return;
    s.position = remove_before(ed, s.position);
    window_cursor_left(ed.screen, ed.layout.text_window);
    ed.screen.cursor.visible = false;
    delete_cell(ed.screen, ed.layout.text_window);
    ed.cursor.col -= 1;
    show_status(ed, false);
    return Outcome::Continue;
  }
  if (k == scan::Del) {
    ed.LastKey = Key();
    s.key = Key();
    if (s.position > 0 && !store(ed, s)) s.position = 0;
    // Letters typed after a word joined it: the cursor is on the separator
    // that followed, where an offset into the word means nothing. Letters
    // typed before a break became a word of their own: the cursor stands
    // after it, on the break, which is what Del takes.
    NodeRef n = ed.cursor.node;
    if (is_word(ed, n) && s.position >= text_length(ed, n)) {
      ed.cursor.node = next_node(ed, n);
      s.position = 0;
    }
    ed.cursor.offset = is_word(ed, ed.cursor.node) ? s.position : 0;
    delete_key(ed, s.position);
    return Outcome::Return;
  }
  if (k == key::Space) {
    write_at(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col, " ", Rest::Keep);
    ed.cursor.col += 1;
  } else if (k == key::Tab) {
    if (ed.cursor.col > LastTabColumn) return Outcome::Continue;
    tab_move(ed, 1);
  } else if (k == key::Enter) {
    // ends the editing below
  } else if (k.is_extended()) {
    return Outcome::EndEditing;
  } else if (k.char_code() < ' ') {
    return Outcome::Continue;
  } else {
    return type_character(ed, s);
  }
  if (s.position == 0) s.after_word = false;
  return Outcome::EndEditing;
}

EditEnd end_editing(Editor& ed, EditSession& s) {
  ed.cursor.offset = s.position;
  Key k = s.key;
  bool separator_key = k == key::Space || k == key::Tab || k == key::Enter;
  bool stored = !ed.EditLine.empty() || separator_key;
  if (stored) store(ed, s);
  // A word replaced from inside: the command runs before the line is drawn.
  if (k.is_extended() && stored && !s.at_start) return EditEnd{k.scan(), true};
  if (k == key::Space && ed.cursor.col > ed.WrapColumn && is_line_break(ed, ed.cursor.node)) {
    open_row_below(ed);
  }
  finish_editing(ed);
  if (k.is_extended() && ed.LastKey != Key()) return EditEnd{k.scan(), false};
  return EditEnd{};
}

}  // namespace

void finish_editing(Editor& ed) {
  render_line(ed);
  show_status(ed, false);
}

EditEnd insert_editor(Editor& ed, int started_by_character) {
  ed.EditLine.clear();
  NodeRef n = ed.cursor.node;
  NodeRef before = prev_node(ed, n);
  bool before_has_text = before != NoNode && !is_head(ed, before);
  EditSession s;
  s.after_word = (is_blank(ed, n) || is_tab(ed, n) || is_end_mark(ed, n) || is_line_break(ed, n)) &&
                 before_has_text;
  s.at_start = (is_line_break(ed, n) && before != NoNode) || ed.cursor.offset == 0;
  if (ed.cursor.offset > 0) ed.EditLine.assign(node_text(ed, n));
  s.position = ed.cursor.offset;
  s.start_col = ed.cursor.col - ed.cursor.offset;
  s.key = started_by_character != 0 ? ed.LastKey : Key(scan::Del);

  for (;;) {
    Outcome outcome = handle_key(ed, s);
    if (outcome == Outcome::Return) return EditEnd{};
    if (outcome == Outcome::EndEditing) return end_editing(ed, s);
    std::optional<Key> k = key_unless_ending([&ed] { return read_key(ed); });
    if (!k) {
      s.key = Key();  // the word is stored as it stands
      return end_editing(ed, s);
    }
    s.key = *k;
    ed.LastKey = s.key;
  }
}

}  // namespace quillora
