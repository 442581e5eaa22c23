// Work the program does in the moments it waits for a key: today the print
// job. The print commands provide it; the key reader below them knows only
// this interface, so typing and prompts never call up into print/.
#pragma once

namespace quillora {

struct Editor;

class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // True while a step is waiting to be done.
  virtual bool busy() const = 0;
  // One short step (a line of the print job).
  virtual void step() = 0;

  // Set while a step runs, or while a question about the work itself waits
  // for its answer: the key waits of that moment run no step, so that a
  // step never runs inside another and a question is not asked twice.
  bool held = false;
};

// While it lives, key waits run no background step: for the print job's own
// work done outside a step, and for the questions about the printer.
class BackgroundHold {
 public:
  explicit BackgroundHold(Editor& ed);
  ~BackgroundHold();
  BackgroundHold(const BackgroundHold&) = delete;
  BackgroundHold& operator=(const BackgroundHold&) = delete;

 private:
  BackgroundWork* work_;
  bool was_held_;
};

}  // namespace quillora
