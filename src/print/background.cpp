#include "print/background.hpp"

#include "print/print_messages.hpp"

namespace quillora {
namespace {

// How long one step waits for a printer still taking an ended job.
constexpr int SettleWaitMs = 10;

}  // namespace

bool PrintBackground::busy() const {
  return ed_.PrintJobActive || ed_.Printer.settling() || ed_.Printer.has_failure();
}

void PrintBackground::step() {
  if (ed_.PrintJobActive) {
    print_step(ed_);
  } else if (ed_.Printer.settle()) {
    if (auto why = ed_.Printer.take_failure()) {
      KeptMenuArea kept(ed_);
      report_print_failure(ed_, *why);
    }
  } else if (ed_.Printer.refusing()) {
    // The end of a job the printer refused: it goes on from the first
    // byte not taken once the printer is ready.
    KeptMenuArea kept(ed_);
    if (!make_printer_ready(ed_)) ed_.Printer.drop_pending();
  } else {
    ed_.platform.wait_for_key(SettleWaitMs);
  }
}

}  // namespace quillora
