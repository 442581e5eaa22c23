/*
 * Runs the print menu as a loop on single keys. Spooling (1 or 2) and cancelling (4) end it, Enter
 * and Esc leave at once, and 3 goes to the options and comes back to the menu. With no job
 * running, 4 cancels nothing but still closes the menu.
 */
#include "print/print_menu.hpp"

#include "display/menu_area.hpp"
#include "display/redisplay.hpp"
#include "print/job_control.hpp"
#include "print/print_messages.hpp"
#include "print/print_options.hpp"
#include "print/spooler.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

void draw_action_menu(Editor& ed) {
  Window& w = ed.layout.menu_window;
  // Set before the window opens, because the clear fills it with the current attribute.
  set_colour(w, ed.layout.text_colour);
  open_window(ed.screen, w);
  struct Item {
    int col;
    const char* text;
    bool highlight;
  } items[] = {
      {5, "Print Action:  1", true},
      {22, "Full Text", false},
      {33, "2", true},
      {35, "Page", false},
      {41, "3", true},
      {43, "Change Options", false},
      {59, "4", true},
      {61, "Cancel", false},
  };
  for (const Item& item : items) {
    set_colour(w, item.highlight ? ed.layout.highlight_colour : ed.layout.text_colour);
    // Rest::Keep leaves the row to the right alone, so the items could be drawn in any order.
    write_at(ed.screen, w, 1, item.col, item.text, Rest::Keep);
  }
  set_colour(w, ed.layout.text_colour);
  ed.screen.cursor.visible = false;
}

void change_options(Editor& ed, PrintState& print) {
  // A running job reads these options as it prints each line, so they can't be changed until it
  // ends.
  if (print.job.active) {
    printer_busy(ed);
  } else {
    print_options_page(ed, print.options);
    set_colour(ed.layout.screen_window, ed.layout.text_colour);
    clear_window(ed.screen, ed.layout.screen_window);
    redisplay(ed);
  }
  draw_action_menu(ed);
}

}  // namespace

void print_command(Editor& ed, PrintState& print) {
  int saved_offset = ed.cursor.offset;
  draw_action_menu(ed);
  for (bool done = false; !done;) {
    Key k = read_key(ed);
    switch (k.char_code()) {
      case key::Enter:
      case key::Esc:
        redisplay(ed);
        redraw_menu(ed);
        ed.screen.cursor.visible = true;
        return;
      case '1':
      case '2':
        spool_document(ed, print, k == '1' ? 1 : 0);
        redisplay(ed);
        done = true;
        break;
      case '3':
        // The cursor shows only while the options are handled; redrawing the menu afterwards hides
        // it again.
        ed.screen.cursor.visible = true;
        change_options(ed, print);
        break;
      case '4':
        ed.screen.cursor.visible = true;
        cancel_print_job(ed, print);
        done = true;
        break;
      default:
        break;
    }
  }
  ed.cursor.offset = saved_offset;
  redraw_menu(ed);
}

}  // namespace quillora
