// The running print job: one spool line to the printer per step, with the
// page layout added on the way (top margin, page numbers, line spacing,
// form feeds and copies).
#pragma once

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

// Bytes of the pool the job holds for the spool line just read.
inline constexpr std::size_t PrintLineBufferBytes = 80;
// The pool bytes the job holds outside the document while it runs.
inline std::size_t print_held_bytes(const PrintState& print) {
  return print.job.line_buffer != NoBlock ? PrintLineBufferBytes : 0;
}

// Prints at most one spool line and the page end that follows it; with no
// job running it starts one from the spool file.
void print_step(Editor& ed, PrintState& print);
// The column (1-based) where a page number starts: centred numbers at 42
// or 41, right-hand numbers ending in column 75.
int number_column(int position, int number);

}  // namespace quillora
