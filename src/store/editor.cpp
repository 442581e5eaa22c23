#include "store/editor.hpp"

namespace quillora {

Editor::Editor(Platform& p, Disk& d, std::size_t pool_bytes)
    : platform(p), screen(p.screen()), disk(d), pool(pool_bytes), page_index(LinesPerPage) {
  DirectoryPattern.assign("*.*");
}

}  // namespace quillora
