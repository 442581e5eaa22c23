// Background printing: the print job advances one step whenever a key wait
// finds no key waiting, and a job that has ended finishes reaching the
// printer the same way.
#pragma once

#include "print/print_job.hpp"
#include "print/print_state.hpp"
#include "store/background_work.hpp"
#include "store/editor.hpp"

namespace quillora {

// The print job as the key waits see it.
class PrintBackground : public BackgroundWork {
 public:
  PrintBackground(Editor& ed, PrintState& print) : ed_(ed), print_(print) {}
  bool busy() const override;
  void step() override;

 private:
  Editor& ed_;
  PrintState& print_;
};

}  // namespace quillora
