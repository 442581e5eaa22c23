/*
 * Sends typed codes or lines to the printer without a spool file. typewriter_command first makes
 * sure that no print job is active and that the printer can be used, then lets choose_way pick
 * between special_codes and typed_lines, and ends the printer job once that loop returns. Both
 * loops gather keys in a LineBuffer and send it at Enter. They share the menu window, so each
 * stage opens it afresh and redraw_menu puts the menu back at the end.
 */
#include "print/typewriter.hpp"

#include <cctype>
#include <string>

#include "display/menu_area.hpp"
#include "print/print_messages.hpp"
#include "print/printer_channel.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

constexpr std::size_t MaxCodeEntry = 5;
// With LineColumn 8 a full line takes columns 8 to 74, and the cursor can stand at 75.
constexpr std::size_t MaxLine = 67;
constexpr int LineColumn = 8;

// The printer can be used, or the user goes on anyway; false when Esc gives up.
bool printer_usable(Editor& ed, PrintState& print) {
  // Read once for both tests, so a printer that is out of paper and busy asks twice; Esc at either
  // question gives up.
  int status = printer_status(print);
  if ((status & PRINTER_OUT_OF_PAPER) && !make_printer_ready(ed)) return false;
  return (status & PRINTER_NOT_BUSY) || make_printer_ready(ed);
}

// What Enter sends for a code entry: up to two digits are one byte of that
// value (none at all for 0), anything else goes as typed.
std::string code_bytes(std::string_view entry) {
  // "27" becomes the single byte 27 and "07" the byte 7, while "100" is too long for a number and
  // goes as three characters. An empty entry counts as 0 and sends nothing.
  bool number = entry.size() <= 2;
  for (char c : entry) number = number && std::isdigit(static_cast<unsigned char>(c));
  if (!number) return std::string(entry);
  int value = entry.empty() ? 0 : std::stoi(std::string(entry));
  return value == 0 ? std::string() : std::string(1, static_cast<char>(value));
}

void send(Editor& ed, PrintState& print, std::string_view bytes) {
  printer_put_string(ed, print, bytes);
  // The printer job stays open between entries; typewriter_command ends it after the loop.
  print.printer.send_now();
}

void special_codes(Editor& ed, PrintState& print) {
  LineBuffer entry;
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.text_colour);
  open_window(ed.screen, w);
  write_at(ed.screen, w, 2, 16, "(Esc to return to the main menu.)");
  for (;;) {
    set_colour(w, ed.layout.highlight_colour);
    // Written again on each round so that the entry, which follows where the prompt ends, starts
    // at the same column each time.
    write_at(ed.screen, w, 1, 5, "Typewriter Action:  Enter the numeric code and press ENTER - ");
    write(ed.screen, w, entry.view());
    sync_cursor(ed.screen, w);
    Key k = read_key(ed);
    if (k == key::Esc) return;
    if (k == key::Enter) {
      send(ed, print, code_bytes(entry.view()));
      entry.clear();
    } else if (k.char_code() >= 32 && k.char_code() <= 122 && entry.length() < MaxCodeEntry) {
      entry.push_back(static_cast<unsigned char>(k.char_code()));
    } else if (k == key::Backspace && !entry.empty()) {
      entry.truncate(entry.length() - 1);
    }
  }
}

// The whole line is written again because an insertion or deletion shifts everything after it; the
// cursor then goes to index i, which need not be the end.
void show_line(Editor& ed, const LineBuffer& line, std::size_t i) {
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  write_at(ed.screen, ed.layout.menu_window, 1, LineColumn, line.view());
  place_cursor(ed.screen, ed.layout.menu_window, 1, LineColumn + static_cast<int>(i));
}

void start_line(Editor& ed, LineBuffer& line) {
  Window& w = ed.layout.menu_window;
  set_colour(w, ed.layout.text_colour);
  open_window(ed.screen, w);
  write_at(ed.screen, w, 2, 22, "(`ENTER' to send to printer, `Esc' go to main menu.)");
  set_colour(w, ed.layout.highlight_colour);
  write_at(ed.screen, w, 1, 2, "Type: ");
  sync_cursor(ed.screen, w);
  line.clear();
  // The indicator as it stands: toggling flips the mode back.
  ed.InsertMode = !ed.InsertMode;
  toggle_insert_mode(ed);
}

// A typed character at i; false when the line has no room for it.
bool type_character(Editor& ed, LineBuffer& line, std::size_t i, unsigned char c) {
  if (i >= MaxLine) return false;
  if (ed.InsertMode) {
    // The cursor can stand inside a full line, so the test of i alone is not enough here.
    // Overwriting index 10 of 67 characters needs no room.
    if (line.length() >= MaxLine) return false;
    line.insert(i, c);
  } else {
    line.put(i, c);
  }
  return true;
}

// One line after another until Esc.
void typed_lines(Editor& ed, PrintState& print) {
  LineBuffer line;
  start_line(ed, line);
  // The index where the next character goes, kept within 0 to line.length() by the tests below;
  // the screen shows it as column i + 1.
  std::size_t i = 0;
  for (;;) {
    set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
    write_at(ed.screen, ed.layout.menu_window, 0, 69, "Col " + std::to_string(i + 1));
    place_cursor(ed.screen, ed.layout.menu_window, 1, LineColumn + static_cast<int>(i));
    Key k = read_key(ed);
    if (k == scan::Ins) {
      toggle_insert_mode(ed);
    } else if (k == scan::Left && i > 0) {
      --i;
    } else if (k == scan::Right && i < line.length()) {
      ++i;
    } else if (k == scan::Del && i < line.length()) {
      line.erase(i);
      show_line(ed, line, i);
    } else if (k == key::Enter || k == key::Esc) {
      // Esc sends a waiting line too before it leaves. An empty line sends nothing, not even a
      // line end.
      if (!line.empty()) {
        printer_put_string(ed, print, line.view());
        printer_newline(ed, print);
        print.printer.send_now();
      }
      if (k == key::Esc) return;
      start_line(ed, line);
      i = 0;
    } else if (k == key::Backspace && i > 0) {
      // Steps back first, so the character before the cursor goes: with i at 3, index 2 is erased
      // and the cursor ends at 2.
      line.erase(--i);
      show_line(ed, line, i);
    } else if (k.char_code() >= 32 && k.char_code() <= 125 &&
               type_character(ed, line, i, static_cast<unsigned char>(k.char_code()))) {
      // Reached only when the character was taken, so a refused key leaves both i and the screen
      // alone.
      show_line(ed, line, ++i);
    }
  }
}

// Y runs the codes, N the lines; false for Esc.
bool choose_way(Editor& ed, bool& codes) {
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.menu_window);
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  write_at(ed.screen, ed.layout.menu_window, 1, 4,
           "Do you want to send special print codes to your printer (Y/N)? ");
  sync_cursor(ed.screen, ed.layout.menu_window);
  for (;;) {
    Key k = read_key(ed);
    if (k == key::Esc) return false;
    // Set anew for each key but Esc; the value counts only when the function returns true.
    codes = k == 'Y' || k == 'y';
    if (codes || k == 'N' || k == 'n') return true;
  }
}

}  // namespace

void typewriter_command(Editor& ed, PrintState& print) {
  if (print.job.active) {
    printer_busy(ed);
    redraw_menu(ed);
    return;
  }
  if (!printer_usable(ed, print)) {
    redraw_menu(ed);
    return;
  }
  set_printer_channel(print, 0);
  bool codes = false;
  if (choose_way(ed, codes)) {
    if (codes) {
      special_codes(ed, print);
    } else {
      typed_lines(ed, print);
    }
  }
  ed.WorkLine.clear();
  // Runs after Esc in choose_way as well, when nothing was sent.
  print.printer.end_job();
  redraw_menu(ed);
}

}  // namespace quillora
