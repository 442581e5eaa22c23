// Signals while the program has the terminal. Hang-up, interrupt and
// terminate requests and window resizes are only noted (and wake the key
// wait); crashes give the terminal back and then die as they would have.
#pragma once

#include <string_view>

namespace quillora::terminal_signals {

void install();
// Gives back every disposition install() took over, except those that
// hold_ending() holds.
void remove();
// The program is being ended from outside: from here to its exit a
// hang-up, interrupt or terminate request does nothing, so that none can
// cut short its last work (the rescue of a changed document), which comes
// after the terminal is given back.
void hold_ending();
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
