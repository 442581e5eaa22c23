#include "print/job_control.hpp"

#include "print/print_job.hpp"
#include "print/printer_channel.hpp"

namespace quillora {
namespace {

// How long the end of the program waits for the printer to take what it was sent.
constexpr int ExitWaitMs = 5000;

}  // namespace

void cancel_print_job(Editor& ed, PrintState& print) {
  PrintJob& job = print.job;
  if (!job.active) return;
  job.line_on_page = 1;
  job.page_only = false;
  job.copies_printed = 0;
  job.active = false;
  printer_form_feed(ed, print);
  job.spool.remove();
  if (job.line_buffer != NoBlock) ed.doc.pool.release(job.line_buffer, PrintLineBufferBytes);
  job.line_buffer = NoBlock;
  print.printer.end_job();
}

// The spool stream is not in the pool and keeps its place by itself; the
// line buffer goes with the pool and is taken again afterwards (it holds
// nothing between steps).
void suspend_print_job_for_reset(PrintState& print) {
  print.job.line_buffer = NoBlock;
}

void resume_print_job_after_reset(Editor& ed, PrintState& print) {
  print.job.line_buffer = ed.doc.pool.allocate(PrintLineBufferBytes);
  // A pool too small for the buffer and a document can't go on printing.
  if (print.job.line_buffer == NoBlock) cancel_print_job(ed, print);
}

std::optional<std::string> end_printing(PrintState& print) {
  // Also a spool file whose job never started: the program may end while
  // a question before the start waits for its key.
  print.job.spool.remove();
  print.printer.end_job();
  print.printer.finish(ExitWaitMs);
  return print.printer.take_failure();
}

}  // namespace quillora
