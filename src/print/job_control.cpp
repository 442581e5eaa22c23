#include "print/job_control.hpp"

#include "print/print_job.hpp"
#include "print/printer_channel.hpp"

namespace quillora {
namespace {

// How long the end of the program waits for the printer to take what it was sent.
constexpr int ExitWaitMs = 5000;

}  // namespace

void cancel_print_job(Editor& ed) {
  if (!ed.PrintJobActive) return;
  PrintJob& job = ed.Job;
  job.PrintLineOnPage = 1;
  job.PageOnlyJob = 0;
  job.CopiesPrinted = 0;
  ed.PrintJobActive = false;
  printer_form_feed(ed);
  job.SpoolHandle.remove();
  if (job.PrintLineBuffer != NoBlock) ed.pool.release(job.PrintLineBuffer, PrintLineBufferBytes);
  job.PrintLineBuffer = NoBlock;
  ed.Printer.end_job();
}

// The spool stream is not in the pool and keeps its place by itself; the
// line buffer goes with the pool and is taken again afterwards (it holds
// nothing between steps).
void suspend_print_job_for_reset(Editor& ed) {
  ed.Job.PrintLineBuffer = NoBlock;
}

void resume_print_job_after_reset(Editor& ed) {
  ed.Job.PrintLineBuffer = ed.pool.allocate(PrintLineBufferBytes);
  // A pool too small for the buffer and a document can't go on printing.
  if (ed.Job.PrintLineBuffer == NoBlock) cancel_print_job(ed);
}

std::optional<std::string> end_printing(Editor& ed) {
  // Also a spool file whose job never started: the program may end while
  // a question before the start waits for its key.
  ed.Job.SpoolHandle.remove();
  ed.Printer.end_job();
  ed.Printer.finish(ExitWaitMs);
  return ed.Printer.take_failure();
}

}  // namespace quillora
