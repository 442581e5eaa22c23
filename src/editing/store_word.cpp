// Storing an edited word back into the chain, with the separator that
// ended the editing.
#include "editing/store_word.hpp"

#include <algorithm>
#include <string>

#include "editing/edit_line.hpp"
#include "editing/entering.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

bool splits_word(Key k) { return k == key::Space || k == key::Tab || k == key::Enter; }

// The separator typed goes after cursor.node; the cursor ends on it
// (a blank) or on the break it made.
void apply_separator_key(Editor& ed, Key k) {
  if (k == key::Space) {
    enter_blank(ed);
    NodeRef before = prev_node(ed, ed.cursor.node);
    if (before != NoNode) ed.cursor.node = before;
  } else if (k == key::Enter) {
    enter_return(ed);
  } else if (k == key::Tab) {
    enter_tab(ed);
  }
}

// Room for what storing a word may add at once: two words of these
// lengths, the separator typed, and a break that wrapping may add.
bool room_to_store(Editor& ed, std::size_t first, std::size_t second) {
  return reserve_room(ed, {NodeBytes, first + 1, NodeBytes, 2, NodeBytes, 2, NodeBytes, second + 1});
}

// Without the memory the typed characters are dropped and the cursor goes
// back to where the editing began: the start of the element it is on. A
// blank or a tab that ended the editing has moved the column too, so the
// column is the one the editing started from, not one counted back.
bool drop_typed(Editor& ed, int start_col) {
  ed.EditLine.clear();
  ed.cursor.offset = 0;
  ed.cursor.col = std::max(ed.LeftMargin, start_col);
  return false;
}

// The cursor was inside a word: the word takes the edited text in place,
// and is split at the cursor when a separator ended the editing. Without
// the memory for all of it the word stays as it was.
bool store_inside_word(Editor& ed, int position, int start_col, Key k) {
  // Only a separator splits the word; any other key stores it whole.
  std::size_t whole = ed.EditLine.length();
  std::size_t cut = splits_word(k) ? std::min(static_cast<std::size_t>(position), whole) : whole;
  if (!room_to_store(ed, cut, whole - cut)) return drop_typed(ed, start_col);
  // The word is kept here, not in a shared line: Enter draws the line it
  // ends, which may ask for a hyphen there.
  std::string edited;
  if (splits_word(k)) {
    edited.assign(ed.EditLine.view());
    ed.EditLine.truncate(cut);
  }
  commit_edit_line(ed);
  // An extended key is run by the insert editor's caller.
  if (splits_word(k)) {
    apply_separator_key(ed, k);
    ed.EditLine.assign(edited);
    drop_front(ed, position);
    insert_edit_line(ed);
    ed.cursor.offset = 0;
  }
  return true;
}

// The cursor was on the separator after a word: what was typed joins that
// word.
bool store_after_word(Editor& ed, int position, int start_col, Key k) {
  std::size_t typed = ed.EditLine.length();
  std::size_t before_length = node_text(ed, prev_node(ed, ed.cursor.node)).size();
  if (!room_to_store(ed, typed + before_length, typed)) return drop_typed(ed, start_col);
  ed.cursor.node = prev_node(ed, ed.cursor.node);
  if (position > 0) {
    std::string_view before = node_text(ed, ed.cursor.node);
    if (is_word(ed, ed.cursor.node) && before.size() + ed.EditLine.length() <= MaxWordLength) {
      std::string joined(before);
      joined.append(ed.EditLine.view());
      ed.EditLine.assign(joined);
      commit_edit_line(ed);
    } else {
      insert_edit_line(ed);
    }
  }
  apply_separator_key(ed, k);
  step_forward_unless_at_end(ed);
  ed.cursor.offset = 0;
  return true;
}

// The cursor was at the start of a word (or a line) with no word before
// it: what was typed goes in front, or joins the word when no separator
// was typed.
bool store_at_word_start(Editor& ed, int position, int start_col, Key k) {
  NodeRef n = ed.cursor.node;
  if (!room_to_store(ed, ed.EditLine.length() + node_text(ed, n).size(), 0)) {
    return drop_typed(ed, start_col);
  }
  if (splits_word(k)) {
    ed.cursor.node = prev_node(ed, n);
    if (position > 0) {
      ed.EditLine.truncate(static_cast<std::size_t>(position));
      insert_edit_line(ed);
    }
    apply_separator_key(ed, k);
    step_forward_unless_at_end(ed);
    ed.cursor.offset = 0;
    return true;
  }
  std::string_view word = node_text(ed, n);
  if (is_word(ed, n) && word.size() + ed.EditLine.length() <= MaxWordLength) {
    ed.EditLine.append(word);
    commit_edit_line(ed);
  } else {
    ed.cursor.node = prev_node(ed, n);
    insert_edit_line(ed);
  }
  return true;
}

}  // namespace

bool store_edited_word(Editor& ed, int position, int start_col, bool at_start, bool after_word,
                       Key ending_key) {
  if (!at_start) return store_inside_word(ed, position, start_col, ending_key);
  if (after_word) return store_after_word(ed, position, start_col, ending_key);
  return store_at_word_start(ed, position, start_col, ending_key);
}

}  // namespace quillora
