// PgUp and PgDn: a page at a time.
#pragma once

#include "store/editor.hpp"

namespace quillora {

void page_up(Editor& ed);
void page_down(Editor& ed);

}  // namespace quillora
