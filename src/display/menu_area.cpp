#include "display/menu_area.hpp"

#include <algorithm>
#include <string>

#include "display/page_checks.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// The status fields begin at StatusCol. Where they would run past the
// frame, the blanks between them close up to one, and a longer line moves
// left, as far as StatusRoomCol: the free-memory figure before it ends
// sooner even for the largest pool.
constexpr int StatusCol = 51;
constexpr int StatusRoomCol = 46;

std::string status_fields(const Editor& ed, const char* gap) {
  return "Page " + std::to_string(ed.PageNumber) + gap + "Line " + std::to_string(ed.LineNumber) +
         gap + "Col " + std::to_string(ed.CursorCol + 1);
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
  void out_of_memory(Editor& ed, const char* message) override {
    set_colour(ed.layout.menu_window, ed.layout.text_colour);
    open_window(ed.screen, ed.layout.menu_window);
    write_at(ed.screen, ed.layout.menu_window, 0, 0, message);
    sync_cursor(ed.screen, ed.layout.menu_window);
    ed.platform.wait_key();
    redraw_menu(ed);
  }
};

}  // namespace

void attach_menu_area(Editor& ed) {
  static MenuAreaReports reports;
  ed.reports = &reports;
}

void draw_main_menu(Editor& ed) {
  Screen& s = ed.screen;
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  write_at(s, w, 0, 2, "MAIN MENU:");
  set_colour(w, ed.layout.text_colour);
  write_at(s, w, 0, 15, "Help   Block   Directory   Load file   New page    Print");
  highlight_cells(ed, 0, {15, 22, 30, 42, 54, 66});
  write_at(s, w, 1, 15, "Quit   Find    Redisplay   Save file   Typewriter");
  highlight_cells(ed, 1, {15, 22, 30, 42, 54});
}

void toggle_insert_mode(Editor& ed) {
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  if (ed.InsertMode) {
    write_at(ed.screen, ed.layout.menu_window, StatusRow, 2, "Replace Mode", Rest::Keep);
    ed.InsertMode = false;
  } else {
    write_at(ed.screen, ed.layout.menu_window, StatusRow, 2, "Insert Mode ", Rest::Keep);
    ed.InsertMode = true;
  }
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
}

void redraw_menu(Editor& ed) {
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
    page_check(ed);
    keep_cursor_in_window(ed);
  }
  std::string text = status_text(ed);
  int col = std::clamp(ed.layout.menu_window.interior.width() - static_cast<int>(text.size()),
                       StatusRoomCol, StatusCol);
  // The blanks take away what a longer line left there.
  write_at(ed.screen, ed.layout.menu_window, StatusRow, StatusRoomCol,
           std::string(static_cast<std::size_t>(col - StatusRoomCol), ' '), Rest::Keep);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  write_at(ed.screen, ed.layout.menu_window, StatusRow, col, text);
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  ed.screen.cursor.visible = true;
  place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
}

void show_free_memory(Editor& ed) {
  std::string text = std::to_string(ed.pool.free_bytes()) + " free ";
  write_at(ed.screen, ed.layout.menu_window, StatusRow, 30, text, Rest::Keep);
}

void open_prompt(Editor& ed) {
  clear_window(ed.screen, ed.layout.menu_window);
  go_to(ed.layout.menu_window, 1, 10);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
}

int notice_width(const Editor& ed) {
  return ed.layout.menu_window.interior.width() - NoticeColumn;
}

void show_notice(Editor& ed, std::string_view text) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.highlight_colour);
  write_at(ed.screen, w, 0, 0, "");
  write_at(ed.screen, w, 1, 0, "");
  write_at(ed.screen, w, 1, NoticeColumn, text);
  set_colour(w, ed.layout.text_colour);
  place_cursor(ed.screen, ed.layout.text_window, ed.CursorRow, ed.CursorCol);
}

}  // namespace quillora
