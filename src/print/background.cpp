#include "print/background.hpp"

namespace quillora {

// Until printing is built there is never a job to advance.
void print_step(Editor& ed) { ed.PrintJobActive = 0; }

KeyCode wait_key_while_printing(Editor& ed) {
  while (ed.PrintJobActive != 0 && !ed.platform.key_waiting()) print_step(ed);
  return ed.platform.wait_key();
}

}  // namespace quillora
