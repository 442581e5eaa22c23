#include "files/load_save.hpp"

namespace quillora {

// Until loading is built, a named file is not loaded.
int load_file(Editor&, int) { return 1; }
void save_file(Editor&) {}

}  // namespace quillora
