#include "store/background_work.hpp"

#include "store/editor.hpp"

namespace quillora {

KeyCode wait_key_with_background(Editor& ed) {
  while (ed.background != nullptr && ed.background->busy() && !ed.platform.key_waiting())
    ed.background->step();
  return ed.platform.wait_key();
}

void wait_until_key_waiting(Editor& ed) {
  // Short waits: a terminal shows a resize or a signal between them.
  constexpr int WaitMs = 50;
  while (!ed.platform.key_waiting()) {
    if (ed.background != nullptr && ed.background->busy()) {
      ed.background->step();
    } else {
      ed.platform.wait_for_key(WaitMs);
    }
  }
}

}  // namespace quillora
