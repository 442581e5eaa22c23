// Signals while the program has the terminal. Hang-up, interrupt and
// terminate requests and window resizes are only noted (and wake the key
// wait); crashes give the terminal back and then die as they would have.
#pragma once

#include <string_view>

namespace quillora::terminal_signals {

void install();
void remove();
// A suspend (SIGTSTP, which curses answers by giving the terminal back and
// stopping) writes `leaving` first and `returning` once the program goes
// on: modes the terminal must not keep while a shell has it. Call after
// curses has taken the terminal.
void bracket_suspend(std::string_view leaving, std::string_view returning);

// Readable when a noted signal has arrived since the last drain.
int wake_fd();
void drain();
// The hang-up, interrupt or terminate signal that arrived, or 0.
int ending_signal();
// Whether the window was resized since the last call.
bool take_resize();

}  // namespace quillora::terminal_signals
