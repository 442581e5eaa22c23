// The terminal's settings: saved as they were found, made raw for the
// program, and given back on every way out, from a signal handler too.
#pragma once

#include <string_view>

namespace quillora::terminal_restore {

// Remember the settings of the terminal on `fd` before anything changes them.
void save(int fd);
// Keys byte by byte, unechoed, with no character taken by the terminal.
void enter_raw_mode(int fd);
// The bytes that undo what the front end turned on (alternate screen,
// hidden cursor, colours, keypad mode), made ready before they are needed:
// a crash can't build them.
void set_restore_string(std::string_view bytes);
// Write the restore string and put the saved settings back. Safe in a
// signal handler.
void restore_now();
// Put back the saved settings only (curses has undone its output itself).
void restore_settings();
// Nothing is left to restore.
void forget();

}  // namespace quillora::terminal_restore
