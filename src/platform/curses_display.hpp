// The screen drawn on a terminal with ncursesw: the 80 x 25 cells in a pad,
// only changed cells sent, the part that holds the cursor shown when the
// terminal is smaller, the rest of a larger one left blank.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/cell_look.hpp"
#include "platform/screen.hpp"

struct screen;
struct _win_st;

namespace quillora {

class CursesDisplay {
 public:
  // Bracketed paste: while it is on, the terminal marks pasted text, which
  // then reaches the program as one piece instead of as typed keys.
  static constexpr std::string_view PasteModeOn = "\x1b[?2004h";
  static constexpr std::string_view PasteModeOff = "\x1b[?2004l";

  CursesDisplay() = default;
  CursesDisplay(const CursesDisplay&) = delete;
  CursesDisplay& operator=(const CursesDisplay&) = delete;
  ~CursesDisplay() { close(); }

  // Take over the terminal on standard input and output, bracketed paste
  // on; throws std::runtime_error when its type is unknown.
  void open();
  // Give it back (curses undoes its own output), bracketed paste off.
  void close();

  // How many colours the terminal has (0 for none).
  int terminal_colours() const;
  // Draw in colour or in the monochrome attributes.
  void use_colour(bool colour);
  // The bytes that undo what curses and open() turned on, for a crash.
  std::string restore_string() const;

  // Show the screen; true when anything was sent to the terminal.
  bool present(const Screen& s);
  // The terminal changed size: the next present draws everything again.
  void resized();
  void bell();

 private:
  void draw_row(const Screen& s, int row);
  short colour_pair(const CellLook& look);
  bool place_cursor(const Screen& s, int rows, int cols);

  struct screen* term_ = nullptr;
  struct _win_st* pad_ = nullptr;
  bool utf8_ = true;
  Palette palette_ = Palette::Mono;
  std::array<std::array<Cell, Screen::Cols>, Screen::Rows> shown_{};
  bool stale_ = true;  // the terminal shows nothing of ours yet
  // The part of the screen shown and where the terminal cursor is.
  struct View {
    int origin_row = 0, origin_col = 0;
    bool cursor_on = true;  // as curses starts
    int cursor_row = 0, cursor_col = 0;
    bool operator==(const View&) const = default;
  } view_;
  std::array<short, 256> pairs_{};  // terminal fg + 16 * bg -> colour pair, 0: none yet
  short next_pair_ = 1;
};

}  // namespace quillora
