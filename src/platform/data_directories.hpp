// Where the program's data files (the help file) are looked for when the
// current directory has none.
#pragma once

#include <string>
#include <vector>

namespace quillora {

// In order: the directory of the running executable (so a build tree
// finds the files built beside the program), ../share/quillora from there
// (an installed tree, wherever it was put), the directory named by the
// environment variable QUILLORA_DATA_DIR, and the directory the program
// was installed to.
std::vector<std::string> installed_data_directories();

}  // namespace quillora
