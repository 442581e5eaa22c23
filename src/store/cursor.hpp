// The cursor: the element it stands on and where, in the element's text,
// on the screen and in the document's pages. Its operations move the parts
// together, so that they stay one place.
#pragma once

#include "store/document.hpp"

namespace quillora {

// The text's left edge on screen: the column a line starts at.
inline constexpr int TextLeftMargin = 9;

struct Cursor {
  NodeRef node = NoNode;
  int offset = 0;            // into the node's text
  int row = 0;               // in the text window
  int col = TextLeftMargin;  // on screen
  int line = 1;              // within its page
  int page = 1;

  // The start of element n, on the same screen line.
  void to_element(NodeRef n) {
    node = n;
    offset = 0;
  }
  // The start of the next screen line, within the same page.
  void to_next_row() {
    col = TextLeftMargin;
    line += 1;
    row += 1;
  }
  // Element n, the document's first, at the top of the window and of
  // page 1.
  void to_top(NodeRef n) { *this = Cursor{.node = n}; }
};

}  // namespace quillora
