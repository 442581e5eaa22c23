// The built program in a pseudo-terminal whose output libvterm parses, so
// a test can type keys and read the screen the terminal shows.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace quillora::e2e {

using namespace std::chrono_literals;

struct Launch {
  // The program run: the built one, or another (for a test of the terminal itself).
  std::string program = QUILLORA_BINARY;
  std::vector<std::string> args;
  std::string term = "xterm-256color";
  std::vector<std::pair<std::string, std::string>> env;    // set in the program's environment
  std::vector<std::pair<std::string, std::string>> files;  // made in its working directory
  int rows = 25, cols = 80;
};

// What one cell shows: its text, colours (palette index, -1 for the
// terminal's own) and video attributes.
struct CellView {
  // The cell's character as UTF-8 with its combining marks; " " for a
  // blank, "" for the second cell of a wide character.
  std::string text;
  // Columns the character takes: 2 for a wide one, 0 for its second cell.
  int width = 1;
  int fg = -1, bg = -1;
  bool bold = false, underline = false, reverse = false, blink = false;
};

class PtyTerminal {
 public:
  // Starts the program (with QUILLORA_IDLE_MARK set) in a fresh directory.
  explicit PtyTerminal(const Launch& launch);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  void send(const std::string& bytes);
  void resize(int rows, int cols);
  void signal(int sig);

  // Waits until the program marks itself idle with `keys` keys read, after
  // the last send or resize. False on time-out.
  bool wait_idle(long keys, std::chrono::milliseconds limit = 5s);
  // Reads output until `done` holds. False on time-out.
  bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s);
  // Waits for the program to end; its wait status, or nothing on time-out.
  std::optional<int> wait_exit(std::chrono::milliseconds limit = 5s);

  // A row as UTF-8 without trailing blanks.
  std::string row(int r) const;
  CellView cell(int r, int c) const;
  // The column where `text` first shows in a row (each character counted
  // in the columns it takes), or -1.
  int column_of(int r, const std::string& text) const;
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  bool cursor_visible() const { return cursor_visible_; }
  bool alt_screen() const { return alt_screen_; }
  const std::string& title() const { return title_; }
  // The program's working directory.
  const std::string& dir() const { return dir_; }
  int bells() const { return bells_; }
  // The terminal settings now, and as they were before the program ran.
  termios settings() const;
  const termios& settings_before() const { return before_; }

 private:
  // Feeds what the program wrote to the terminal; false when nothing came in the time.
  bool pump(std::chrono::milliseconds wait);
  void reap();
  // The text of columns [first, end) of a row, without trailing blanks.
  std::string text_in(int row, int first, int end) const;

  friend struct VtermEvents;

  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string dir_;
  termios before_{};
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string title_;
  long titles_ = 0, titles_at_send_ = 0;
  int cursor_row_ = 0, cursor_col_ = 0, bells_ = 0;
  bool cursor_visible_ = true, alt_screen_ = false;
};

// Settings that matter to a user's shell, compared field by field.
bool same_settings(const termios& a, const termios& b);

}  // namespace quillora::e2e
