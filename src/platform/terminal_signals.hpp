// Signals while the program has the terminal. Hang-up, interrupt and
// terminate requests and window resizes are only noted (and wake the key
// wait); crashes give the terminal back and then die as they would have.
#pragma once

namespace quillora::terminal_signals {

void install();
void remove();

// Readable when a noted signal has arrived since the last drain.
int wake_fd();
void drain();
// The hang-up, interrupt or terminate signal that arrived, or 0.
int ending_signal();
// Whether the window was resized since the last call.
bool take_resize();

}  // namespace quillora::terminal_signals
