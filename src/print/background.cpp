#include "print/background.hpp"

#include "print/print_messages.hpp"

namespace quillora {
namespace {

// How long one step waits for a printer still taking an ended job.
constexpr int SettleWaitMs = 10;

}  // namespace

bool PrintBackground::busy() const {
  return print_.job.active || print_.printer.settling() || print_.printer.has_failure();
}

void PrintBackground::step() {
  if (print_.job.active) {
    print_step(ed_, print_);
  } else if (print_.printer.settle()) {
    if (auto why = print_.printer.take_failure()) {
      KeptMenuArea kept(ed_);
      report_print_failure(ed_, *why);
    }
  } else if (print_.printer.refusing()) {
    // The end of a job the printer refused: it goes on from the first
    // byte not taken once the printer is ready.
    KeptMenuArea kept(ed_);
    if (!make_printer_ready(ed_)) print_.printer.drop_pending();
  } else {
    ed_.platform.wait_for_key(SettleWaitMs);
  }
}

}  // namespace quillora
