/*
 * Shows messages in the menu window and waits for Enter or Esc; other keys are passed over, though
 * LastKey records them.
 */
#include "files/file_messages.hpp"

#include "store/key_input.hpp"

namespace quillora {

void show_message(Editor& ed, const char* text) {
  write(ed.screen, ed.layout.menu_window, text);
  sync_cursor(ed.screen, ed.layout.menu_window);
}

bool wait_enter_or_esc(Editor& ed) {
  for (;;) {
    ed.LastKey = read_key(ed);
    if (ed.LastKey == key::Enter) return true;
    if (ed.LastKey == key::Esc) return false;
  }
}

}  // namespace quillora
