#include "store/background_work.hpp"

#include "store/editor.hpp"

namespace quillora {

KeyCode wait_key_with_background(Editor& ed) {
  while (ed.background != nullptr && ed.background->busy() && !ed.platform.key_waiting())
    ed.background->step();
  return ed.platform.wait_key();
}

}  // namespace quillora
