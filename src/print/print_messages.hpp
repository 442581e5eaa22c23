// Messages of the print commands in the menu window, and the keys that
// answer them.
#pragma once

#include <array>
#include <string>

#include "store/editor.hpp"

namespace quillora {

// The menu window cleared and the text at its row 1, column 10, the window
// colour back to the text colour; with cursor_after the hardware cursor
// stands after the text.
void print_message(Editor& ed, const char* text, bool cursor_after = true);
// "Printer is busy...press key to continue" and the key.
void printer_busy(Editor& ed);
// "Make printer ready..." and the key: false when it is Esc.
bool make_printer_ready(Editor& ed);
// Why the last job did not reach the printer whole, and a key.
void report_print_failure(Editor& ed, const std::string& why);

// The menu area as it stands, put back when this goes: a question asked in
// the middle of typing or of a file-name prompt leaves no trace.
class KeptMenuArea {
 public:
  explicit KeptMenuArea(Editor& ed);
  ~KeptMenuArea();
  KeptMenuArea(const KeptMenuArea&) = delete;
  KeptMenuArea& operator=(const KeptMenuArea&) = delete;

 private:
  static constexpr int FirstRow = 20;
  static constexpr int Rows = Screen::Rows - FirstRow;

  Editor& ed_;
  std::array<std::array<Cell, Screen::Cols>, Rows> cells_;
  HardwareCursor cursor_;
  Window menu_;
};

}  // namespace quillora
