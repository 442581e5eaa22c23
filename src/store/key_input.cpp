#include "store/key_input.hpp"

#include "store/editor.hpp"

namespace quillora {
namespace {

// Steps while no key is waiting. A wait inside a step (a question the print
// job asks) or under a hold runs none.
void run_background(Editor& ed) {
  BackgroundWork* work = ed.background;
  if (work == nullptr || work->held) return;
  BackgroundHold hold(ed);
  while (work->busy() && !ed.platform.key_waiting()) work->step();
}

}  // namespace

BackgroundHold::BackgroundHold(Editor& ed)
    : work_(ed.background), was_held_(work_ != nullptr && work_->held) {
  if (work_ != nullptr) work_->held = true;
}

BackgroundHold::~BackgroundHold() {
  if (work_ != nullptr) work_->held = was_held_;
}

Key read_key(Editor& ed) {
  run_background(ed);
  return ed.platform.wait_key();
}

Key peek_key(Editor& ed) {
  // Short waits: a terminal shows a resize or a signal between them.
  constexpr int WaitMs = 50;
  run_background(ed);
  while (!ed.platform.key_waiting()) ed.platform.wait_for_key(WaitMs);
  return ed.platform.peek_key();
}

}  // namespace quillora
