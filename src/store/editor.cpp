#include "store/editor.hpp"

namespace quillora {

Editor::Editor(Platform& p, Disk& d, std::size_t pool_bytes)
    : platform(p), screen(p.screen()), disk(d), pool(pool_bytes), page_index(LinesPerPage) {
  ScreenWindow.interior = Rect{0, 24, 0, 79};
  TextWindow.interior = Rect{0, 19, 0, 79};
  MenuWindow.interior = Rect{21, 23, 2, 77};
  MenuWindow.frame = &DoubleLine;
  TitleWindow.interior = Rect{8, 8, 37, 42};
  TitleWindow.frame = &DoubleLine;
  DirectoryPattern.assign("*.*");
}

}  // namespace quillora
