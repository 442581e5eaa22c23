#include "document/line_commands.hpp"

namespace quillora {

// Placeholders until the line and page commands land.
void delete_to_line_end(Editor&) {}
void new_page(Editor&) {}

}  // namespace quillora
