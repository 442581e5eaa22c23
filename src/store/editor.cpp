/*
 * Constructs the editor around a platform and disk that must outlive it.
 */
#include "store/editor.hpp"

namespace quillora {

Editor::Editor(Platform& p, Disk& d, std::size_t pool_bytes)
    : platform(p), screen(p.screen()), disk(d), doc(pool_bytes, LinesPerPage) {
  DirectoryPattern.assign("*.*");
}

}  // namespace quillora
