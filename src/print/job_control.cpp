#include "print/job_control.hpp"

namespace quillora {

// Until background printing is built no job has a buffer or a stream: there
// is nothing to end but the flag, and nothing to carry across a reset.
void cancel_print_job(Editor& ed) {
  ed.PrintJobActive = false;
}
void suspend_print_job_for_reset(Editor&) {}
void resume_print_job_after_reset(Editor&) {}

}  // namespace quillora
