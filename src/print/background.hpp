// Background printing: the print job advances one step whenever a key wait
// finds no key waiting.
#pragma once

#include "store/background_work.hpp"
#include "store/editor.hpp"

namespace quillora {

// Print at most one line of the running job.
void print_step(Editor& ed);

// The print job as the key waits see it.
class PrintBackground : public BackgroundWork {
 public:
  explicit PrintBackground(Editor& ed) : ed_(ed) {}
  bool busy() const override { return ed_.PrintJobActive; }
  void step() override { print_step(ed_); }

 private:
  Editor& ed_;
};

}  // namespace quillora
