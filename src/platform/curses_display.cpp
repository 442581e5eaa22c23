/*
 * Draws a Screen through one curses pad and sends the terminal only what changed. open sets the
 * locale, starts curses and makes the pad; present then compares each row with shown_, has
 * draw_row rebuild the rows that differ, lets place_cursor settle the view, and sends the visible
 * part of the pad in one update. open and resized set stale_, which makes the next present repaint
 * everything and then clear it. close does nothing unless open succeeded, so the destructor may
 * call it at any time.
 */
#include "platform/curses_display.hpp"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <stdexcept>

#include "platform/terminal_restore.hpp"
#include "platform/viewport.hpp"
#include "platform/write_all.hpp"

namespace quillora {
namespace {

// Glyphs need a UTF-8 locale: the user's, or else C.UTF-8.
bool choose_utf8_locale() {
  // nl_langinfo reports on the locale in force, so this has to run after each setlocale, not once
  // beforehand.
  auto utf8 = [] { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; };
  if (std::setlocale(LC_CTYPE, "") && utf8()) return true;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") && utf8()) return true;
  std::setlocale(LC_CTYPE, "");
  return false;
}

// A terminfo string without its "$<...>" padding, or nothing.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr has two failure values: null for a capability the terminal lacks, -1 for a name that
  // is no string capability.
  if (!value || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close) {
        // The loop's ++p then steps past the '>'. A "$<" that is never closed is kept as ordinary
        // text.
        p = close;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

attr_t video_attributes(const CellLook& look) {
  attr_t a = A_NORMAL;
  if (look.bold) a |= A_BOLD;
  if (look.underline) a |= A_UNDERLINE;
  if (look.reverse) a |= A_REVERSE;
  if (look.blink) a |= A_BLINK;
  return a;
}

}  // namespace

void CursesDisplay::open() {
  // The locale has to be set before newterm, because curses relies on it to handle wide
  // characters.
  utf8_ = choose_utf8_locale();
  term_ = newterm(nullptr, stdout, stdin);
  if (!term_) {
    const char* name = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type '") + (name ? name : "") +
                             "'");
  }
  raw();
  noecho();
  nonl();
  terminal_restore::enter_raw_mode(STDIN_FILENO);
  def_prog_mode();  // curses puts these settings back after a suspend
  write_all(STDOUT_FILENO, PasteModeOn.data(), PasteModeOn.size());
  pad_ = newpad(Screen::Rows, Screen::Cols);
  stale_ = true;
}

void CursesDisplay::close() {
  if (!term_) return;
  write_all(STDOUT_FILENO, PasteModeOff.data(), PasteModeOff.size());
  if (pad_) delwin(pad_);
  pad_ = nullptr;
  endwin();
  delscreen(term_);
  term_ = nullptr;
}

int CursesDisplay::terminal_colours() const {
  // COLORS gets its value from start_color, so before use_colour the terminfo number is the one
  // that counts; max also drops the negative result of tigetnum.
  return has_colors() ? std::max(COLORS, tigetnum("colors")) : 0;
}

void CursesDisplay::use_colour(bool colour) {
  palette_ = Palette::Mono;
  // The order of the tests matters: COLORS means something only once start_color has succeeded.
  // Fewer than 8 colours are treated as none.
  if (!colour || !has_colors() || start_color() != OK || COLORS < 8) return;
  palette_ = COLORS >= 16 ? Palette::Sixteen : Palette::Eight;
}

std::string CursesDisplay::restore_string() const {
  return capability("sgr0") + capability("op") + capability("cnorm") + capability("rmkx") +
         capability("rmcup") + std::string(PasteModeOff);
}

void CursesDisplay::resized() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  stale_ = true;
}

void CursesDisplay::bell() {
  beep();
}

short CursesDisplay::colour_pair(const CellLook& look) {
  if (look.fg < 0 || look.bg < 0) return 0;
  // Foreground 9 on background 4 uses slot 9 + 16 * 4 = 73. Pairs are made on first use; when they
  // run out the slot stays 0 and the cell gets the terminal's default colours.
  short& pair = pairs_[static_cast<std::size_t>(look.fg + 16 * look.bg)];
  if (pair == 0 && next_pair_ < COLOR_PAIRS && init_pair(next_pair_, look.fg, look.bg) == OK) {
    pair = next_pair_++;
  }
  return pair;
}

void CursesDisplay::draw_row(const Screen& s, int row) {
  std::array<cchar_t, Screen::Cols> line{};
  for (int c = 0; c < Screen::Cols; ++c) {
    const Cell& cell = s.at(row, c);
    CellLook look = cell_look(cell.attr, palette_);
    wchar_t text[2] = {look.hidden ? L' ' : cell_glyph(cell.ch, utf8_), L'\0'};
    setcchar(&line[static_cast<std::size_t>(c)], text, video_attributes(look), colour_pair(look),
             nullptr);
    shown_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)] = cell;
  }
  mvwadd_wchnstr(pad_, row, 0, line.data(), Screen::Cols);
}

// Move the viewport to the cursor and the terminal cursor to its cell;
// true when either changed.
bool CursesDisplay::place_cursor(const Screen& s, int rows, int cols) {
  const HardwareCursor& hc = s.cursor;
  View view;
  view.origin_row = follow_cursor(view_.origin_row, hc.row, rows, Screen::Rows);
  view.origin_col = follow_cursor(view_.origin_col, hc.col, cols, Screen::Cols);
  // With 20 rows shown from origin 5, row 24 is the last one visible: 24 - 5 = 19.
  view.cursor_on = hc.visible && Screen::inside(hc.row, hc.col) &&
                   hc.row - view.origin_row < rows && hc.col - view.origin_col < cols;
  // While the cursor is off its position stays 0, 0 in the view, so moving a hidden cursor causes
  // no update unless the origin shifts.
  if (view.cursor_on) {
    view.cursor_row = hc.row;
    view.cursor_col = hc.col;
    wmove(pad_, hc.row, hc.col);  // drawing moves the pad's cursor
  }
  if (view == view_) return false;
  if (view.cursor_on != view_.cursor_on) curs_set(view.cursor_on ? 1 : 0);
  view_ = view;
  return true;
}

bool CursesDisplay::present(const Screen& s) {
  if (!pad_) return false;
  bool drawn = stale_;
  if (stale_) {
    // The blank stdscr goes out before the pad, which then covers it, so whatever lies outside the
    // pad ends up empty. clearok makes curses repaint without trusting what it believes is on the
    // terminal.
    werase(stdscr);
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
  }
  for (int r = 0; r < Screen::Rows; ++r) {
    const auto& shown = shown_[static_cast<std::size_t>(r)];
    // Reads a whole row on from its first cell, so the cells of a Screen row must lie next to each
    // other.
    bool same = !stale_ && std::equal(shown.begin(), shown.end(), &s.at(r, 0));
    if (!same) {
      draw_row(s, r);
      drawn = true;
    }
  }
  int rows = std::min(LINES, Screen::Rows), cols = std::min(COLS, Screen::Cols);
  if (place_cursor(s, rows, cols) || stale_) drawn = true;
  stale_ = false;
  if (!drawn || rows <= 0 || cols <= 0) return false;
  // The last two arguments are an inclusive corner, hence the - 1: a full view ends at 24, 79.
  pnoutrefresh(pad_, view_.origin_row, view_.origin_col, 0, 0, rows - 1, cols - 1);
  doupdate();
  return true;
}

}  // namespace quillora
