/*
 * Draws what stands in the menu window and takes the store's memory reports there. The functions
 * share the window's colour and writing position: highlighted text is written between two colour
 * changes, while open_prompt leaves the highlight on for the caller's next text. Most of the work
 * meets in redraw_menu, which rebuilds the area after something else has covered it. show_status
 * and show_notice end by putting the cursor back in the text.
 */
#include "display/menu_area.hpp"

#include <algorithm>
#include <string>

#include "display/page_checks.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

std::string status_fields(const Editor& ed, const char* gap) {
  return "Page " + std::to_string(ed.cursor.page) + gap + "Line " + std::to_string(ed.cursor.line) +
         gap + "Col " + std::to_string(ed.cursor.col + 1);
}

// The status fields as they fit in the row.
std::string status_text(const Editor& ed) {
  std::string text = status_fields(ed, "  ");
  if (StatusCol + static_cast<int>(text.size()) > ed.layout.menu_window.interior.width()) {
    text = status_fields(ed, " ");
  }
  return text;
}

void highlight_cells(Editor& ed, int row, std::initializer_list<int> columns) {
  for (int col : columns) {
    set_cell_attr(ed.screen, ed.layout.menu_window, row, col, on_black(ed.layout.highlight_colour));
  }
}

// The store's reports go to the menu area.
class MenuAreaReports : public StoreReports {
 public:
  void free_memory_changed(Editor& ed) override { show_free_memory(ed); }
  // Waits for a key so that the message can be read, then rebuilds the menu it replaced.
  void out_of_memory(Editor& ed, const char* message) override {
    set_colour(ed.layout.menu_window, ed.layout.text_colour);
    open_window(ed.screen, ed.layout.menu_window);
    write_at(ed.screen, ed.layout.menu_window, MemoryMessageRow, 0, message);
    sync_cursor(ed.screen, ed.layout.menu_window);
    read_key(ed);
    redraw_menu(ed);
  }
};

}  // namespace

void attach_menu_area(Editor& ed) {
  // Static because the editor keeps its address after this call returns.
  static MenuAreaReports reports;
  ed.reports = &reports;
}

void draw_main_menu(Editor& ed) {
  Screen& s = ed.screen;
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  write_at(s, w, MainMenuRow, MainMenuLabelCol, "MAIN MENU:");
  set_colour(w, ed.layout.text_colour);
  // The commands' first letters are highlighted.
  write_at(s, w, MainMenuRow, MainMenuCommandsCol,
           "Help   Block   Directory   Load file   New page    Print");
  // Each column is MainMenuCommandsCol plus the letter's index in the string: Block starts at 7,
  // so 15 + 7 = 22. A changed label or gap shifts the columns after it. The cells are recoloured
  // after the write, which would otherwise set their colour again.
  highlight_cells(ed, MainMenuRow, {15, 22, 30, 42, 54, 66});
  write_at(s, w, MainMenuSecondRow, MainMenuCommandsCol,
           "Quit   Find    Redisplay   Save file   Typewriter");
  highlight_cells(ed, MainMenuSecondRow, {15, 22, 30, 42, 54});
}

void toggle_insert_mode(Editor& ed) {
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  if (ed.InsertMode) {
    write_at(ed.screen, ed.layout.menu_window, StatusRow, ModeCol, "Replace Mode", Rest::Keep);
    ed.InsertMode = false;
  } else {
    // The final blank makes both texts 12 characters long, so this one covers the last letter of
    // "Replace Mode" while Rest::Keep spares the fields to the right.
    write_at(ed.screen, ed.layout.menu_window, StatusRow, ModeCol, "Insert Mode ", Rest::Keep);
    ed.InsertMode = true;
  }
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
}

void redraw_menu(Editor& ed) {
  // toggle_insert_mode draws the mode it switches to, so the flag is turned over first and the
  // toggle turns it back: the mode is drawn and stays as it was.
  ed.InsertMode = ed.InsertMode ? 0 : 1;
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.menu_window);
  toggle_insert_mode(ed);
  show_free_memory(ed);
  show_status(ed, true);
  draw_main_menu(ed);
}

void show_status(Editor& ed, bool check) {
  if (check) {
    // Both run before the text is built, since they can change the page, line and row. The page
    // check goes first: its separator can push the cursor's row out of the window, which the
    // second call then mends.
    page_check(ed);
    keep_cursor_in_window(ed);
  }
  std::string text = status_text(ed);
  // A 28-character text starts at 78 - 28 = 50; a short one stays at StatusCol.
  int col = std::clamp(ed.layout.menu_window.interior.width() - static_cast<int>(text.size()),
                       StatusRoomCol, StatusCol);
  // The blanks take away what a longer line left there.
  write_at(ed.screen, ed.layout.menu_window, StatusRow, StatusRoomCol,
           std::string(static_cast<std::size_t>(col - StatusRoomCol), ' '), Rest::Keep);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  write_at(ed.screen, ed.layout.menu_window, StatusRow, col, text);
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  ed.screen.cursor.visible = true;
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

void show_free_memory(Editor& ed) {
  // The blank at the end covers the old last letter when the figure loses a digit.
  std::string text = std::to_string(ed.doc.pool.free_bytes()) + " free ";
  write_at(ed.screen, ed.layout.menu_window, StatusRow, FreeMemoryCol, text, Rest::Keep);
}

// Clears the status row too, so the menu has to be redrawn once the prompt is over.
void open_prompt(Editor& ed) {
  clear_window(ed.screen, ed.layout.menu_window);
  go_to(ed.layout.menu_window, PromptRow, PromptCol);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
}

int notice_width(const Editor& ed) {
  return ed.layout.menu_window.interior.width() - NoticeColumn;
}

void show_notice(Editor& ed, std::string_view text) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  // The main menu's rows are cleared; the status row stays.
  write_at(ed.screen, w, MainMenuRow, 0, "");
  write_at(ed.screen, w, NoticeRow, 0, "");
  write_at(ed.screen, w, NoticeRow, NoticeColumn, text);
  set_colour(w, ed.layout.text_colour);
  place_cursor(ed.screen, ed.layout.text_window, ed.cursor.row, ed.cursor.col);
}

}  // namespace quillora
