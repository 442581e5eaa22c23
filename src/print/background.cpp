#include "print/background.hpp"

namespace quillora {

// Until printing is built there is never a job to advance.
void print_step(Editor& ed) { ed.PrintJobActive = false; }

}  // namespace quillora
