/*
 * Shows the printing messages in the menu window and waits for the keys that answer them. The
 * messages all go through print_message, which clears the window first, while KeptMenuArea copies
 * the bottom rows, the cursor and the window so that its destructor can put them back.
 */
#include "print/print_messages.hpp"

#include "display/menu_area.hpp"
#include "store/key_input.hpp"

namespace quillora {

void print_message(Editor& ed, const char* text, bool cursor_after) {
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window, text);
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  if (cursor_after) sync_cursor(ed.screen, ed.layout.menu_window);
}

void printer_busy(Editor& ed) {
  print_message(ed, "Printer is busy...press key to continue");
  read_key(ed);
}

bool make_printer_ready(Editor& ed) {
  // A printer refusing the end of a job would ask this again from inside.
  BackgroundHold hold(ed);
  print_message(ed, "Make printer ready.  ESC to cancel, any key to continue...");
  // Any key but Esc counts as ready without asking the printer; wait_for_printer reads the status
  // again itself.
  return read_key(ed) != key::Esc;
}

void report_print_failure(Editor& ed, const std::string& why) {
  ed.platform.bell();
  print_message(ed, "Printing failed, press any key to continue.");
  // Must follow print_message, which would clear this row.
  write_at(ed.screen, ed.layout.menu_window, 2, 2, why);
  read_key(ed);
}

// Construct this before drawing: it copies what the screen holds now.
KeptMenuArea::KeptMenuArea(Editor& ed)
    : ed_(ed), cursor_(ed.screen.cursor), menu_(ed.layout.menu_window) {
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Screen::Cols; ++c) cells_[r][c] = ed.screen.at(FirstRow + r, c);
  }
}

KeptMenuArea::~KeptMenuArea() {
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Screen::Cols; ++c) ed_.screen.at(FirstRow + r, c) = cells_[r][c];
  }
  ed_.screen.cursor = cursor_;
  ed_.layout.menu_window = menu_;
}

}  // namespace quillora
