/*
 * Runs the block command as a loop over keys: the cursor's place at the start becomes a fixed
 * anchor, marking keys move the cursor away from it, and an action key works on the text between
 * the two. Each key handler answers whether to read another key or end. Whichever way the loop
 * ends, the text and the menu are drawn again.
 */
#include "block/block_commands.hpp"

#include "block/block_delete.hpp"
#include "block/block_file.hpp"
#include "block/block_marking.hpp"
#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "platform/key_codes.hpp"
#include "platform/tones.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

enum class Next { ReadKey, End };

void draw_block_menu(Editor& ed) {
  Screen& s = ed.screen;
  Window& w = ed.layout.menu_window;
  open_prompt(ed);
  set_colour(w, ed.layout.highlight_colour);
  write_at(s, w, 2, 18, "(Move cursor to mark block)", Rest::Keep);
  write_at(s, w, 1, 4, "Block Action: 1", Rest::Keep);
  write_at(s, w, 1, 27, "2", Rest::Keep);
  write_at(s, w, 1, 38, "3", Rest::Keep);
  set_colour(w, ed.layout.text_colour);
  write_at(s, w, 1, 20, "Copy", Rest::Keep);
  write_at(s, w, 1, 29, "Delete", Rest::Keep);
  write_at(s, w, 1, 40, "Move", Rest::Keep);
  // The prompt was written in the menu window, but marking goes on in the text, so the cursor
  // returns there.
  place_cursor(s, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

// An extended key counts by its scan code, in the range of typed
// characters: "M" marks as Right does.
int read_code(Editor& ed) {
  ed.LastKey = read_key(ed);
  return pc_code(ed.LastKey);
}

// Takes the key after Home. Unlisted keys are swallowed; Enter or Esc drops only the Home, and
// marking continues.
void home_then(Editor& ed, const BlockAnchor& anchor) {
  for (;;) {
    switch (read_code(ed)) {
      case pc_code(scan::Right):
        return mark_to_line_end(ed, anchor);
      case pc_code(scan::Left):
        return unmark_to_line_start(ed, anchor);
      case pc_code(scan::Down):
        return mark_to_screen_bottom(ed, anchor);
      case pc_code(scan::Up):
        return unmark_to_screen_top(ed, anchor);
      case key::Enter:
      case key::Esc:
        return;
      default:
        break;
    }
  }
}

// Compares elements, not offsets, so copy and move refuse a block inside one word.
bool still_in_anchor_element(Editor& ed, const BlockAnchor& anchor) {
  if (ed.cursor.node != anchor.node) return false;
  sound(ed.platform, RefusalTone);
  return true;
}

// After a deletion the cursor stands where the block began.
Next delete_then(Editor& ed, const BlockAnchor& anchor, bool is_move) {
  // On a no or a failure the delete prompt still covers the menu, so it is drawn again and marking
  // resumes.
  if (!block_delete(ed, anchor.node, anchor.offset, is_move)) {
    draw_block_menu(ed);
    return Next::ReadKey;
  }
  ed.cursor.col = anchor.col;
  ed.cursor.page = anchor.page;
  ed.cursor.line = anchor.line;
  ed.cursor.row = anchor.row;
  return Next::End;
}

// Ends the command even when the save failed or was cancelled.
Next copy_block(Editor& ed, const BlockAnchor& anchor) {
  if (!still_in_anchor_element(ed, anchor)) block_save(ed, anchor.node, anchor.offset);
  return Next::End;
}

// Only an empty block is ignored. Part of one word can go: in "running" with anchor offset 2 and
// cursor offset 5, "ru" and "ng" are kept and joined as "rung".
Next delete_block(Editor& ed, const BlockAnchor& anchor) {
  if (ed.cursor.node == anchor.node && ed.cursor.offset == anchor.offset) return Next::ReadKey;
  return delete_then(ed, anchor, false);
}

// A block that did not reach its file whole is not deleted.
Next move_block(Editor& ed, const BlockAnchor& anchor) {
  if (still_in_anchor_element(ed, anchor)) return Next::End;
  if (block_save(ed, anchor.node, anchor.offset) != BlockSave::Saved) return Next::End;
  return delete_then(ed, anchor, true);
}

Next handle_key(Editor& ed, const BlockAnchor& anchor, int code) {
  switch (code) {
    case key::Enter:
    case key::Esc:
      return Next::End;
    case '1':
      return copy_block(ed, anchor);
    case '2':
    case pc_code(scan::Del):
      return delete_block(ed, anchor);
    case '3':
      return move_block(ed, anchor);
    case pc_code(scan::Home):
      home_then(ed, anchor);
      break;
    case pc_code(scan::Right):
      mark_right(ed, anchor);
      break;
    case pc_code(scan::End):
      mark_to_line_end(ed, anchor);
      break;
    case pc_code(scan::Down):
      mark_down(ed, anchor);
      break;
    case pc_code(scan::Left):
      unmark_left(ed, anchor);
      break;
    case pc_code(scan::Up):
      unmark_up(ed, anchor);
      break;
    default:
      break;
  }
  return Next::ReadKey;
}

}  // namespace

void block_command(Editor& ed) {
  // Taken before the first key, since marking moves ed.cursor and a deletion restores row, column,
  // line and page from this copy.
  const BlockAnchor anchor = anchor_at_cursor(ed);
  draw_block_menu(ed);
  show_marked_line(ed, anchor);
  while (handle_key(ed, anchor, read_code(ed)) == Next::ReadKey) {
  }
  redisplay(ed);
  redraw_menu(ed);
}

}  // namespace quillora
