/*
 * Runs one print from loading to exit code with nobody at the keys. The document is loaded whole,
 * the job spooled and stepped until it is inactive, and the printer closed before its result is
 * read.
 */
#include "shell/print_mode.hpp"

#include <cstdio>

#include "print/print_job.hpp"
#include "print/spooler.hpp"
#include "shell/whole_document.hpp"
#include "store/chain.hpp"

namespace quillora {
namespace {

// Without --printer the print itself goes to standard output, so messages must stay out of it.
int fail(const std::string& message) {
  std::fprintf(stderr, "quillora: %s\n", message.c_str());
  return 1;
}

}  // namespace

int print_mode(Session& session, HeadlessPlatform& platform, const Options& options) {
  Editor& ed = session.ed;
  PrintState& print = session.print;
  platform.answer_with(key::Esc);
  std::string why;
  if (!load_whole_document(session, *options.print_file, "print", why)) return fail(why);

  print.options = options.print;
  print.printer.set_destination(options.printer ? *options.printer : "/dev/stdout");
  ed.cursor.node = next_node(ed, ed.doc.head);
  spool_document(ed, print, 1);
  while (print.job.active) print_step(ed, print);
  print.printer.end_job();
  print.printer.finish();
  // Asked before job.completed: a job that ran to its end still fails if the printer reports a
  // failure.
  if (auto failure = print.printer.take_failure()) return fail(*failure);
  if (print.job.completed) return 0;
  // The printer was not ready (and nobody is there to make it ready).
  if (auto reason = print.printer.not_ready_because()) {
    return fail("cannot print to " + print.printer.destination() + ": " + *reason);
  }
  return fail("printing " + *options.print_file + " failed: " + platform.last_question());
}

}  // namespace quillora
