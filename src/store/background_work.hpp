// Work the program does in the moments it waits for a key: today the print
// job. The print commands provide it; the key waits below them know only
// this interface, so typing and prompts never call up into print/.
#pragma once

#include "platform/key_codes.hpp"

namespace quillora {

struct Editor;

class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;
  // True while a step is waiting to be done.
  virtual bool busy() const = 0;
  // One short step (a line of the print job).
  virtual void step() = 0;
};

// Runs background steps until a key is waiting (or the work is done), then
// reads the key.
KeyCode wait_key_with_background(Editor& ed);
// Runs background steps, or waits, until a key is waiting; the key stays
// for the next wait to read.
void wait_until_key_waiting(Editor& ed);

}  // namespace quillora
