// The print job as other commands see it: ended on request, and carried
// across the start of a new document (whose pool reset would take the
// job's line buffer and stream with it).
#pragma once

#include <optional>
#include <string>

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

// Ends the running job; nothing when no job runs.
void cancel_print_job(Editor& ed, PrintState& print);
// Before the pool is reset: the job's spool stream is closed (keeping its
// read position) and its line buffer kept out of the pool's way.
void suspend_print_job_for_reset(PrintState& print);
// After the reset: the spool file open again at the kept position and the
// line buffer back, so that the job goes on printing.
void resume_print_job_after_reset(Editor& ed, PrintState& print);
// As the program ends: a job still running or about to start is given up
// and its spool file deleted; what was sent reaches the printer (waiting a
// few seconds at most). Why it did not, when it did not.
std::optional<std::string> end_printing(PrintState& print);

}  // namespace quillora
