#include "print/justify.hpp"

#include <algorithm>
#include <string_view>

namespace quillora {
namespace {

// A line being built, never longer than a LineBuffer holds.
struct WiderLine {
  char text[LineBuffer::Capacity];
  std::size_t length = 0;
  void put(char c) {
    if (length < sizeof text) text[length++] = c;
  }
};

}  // namespace

void justify_line(LineBuffer& line, int left_margin, int right_margin) {
  int limit = left_margin + 5;
  std::string_view text = line.view();
  int n = static_cast<int>(text.size());
  int spaces = static_cast<int>(std::count(text.begin() + std::min(limit, n), text.end(), ' '));
  int extra = right_margin + 1 - n;
  if (extra <= 0 || spaces == 0) return;
  int stride = spaces / extra;
  if (stride > 2) stride /= 2;

  // Each pass widens at least one blank once the counter has started at 1,
  // so extra + 1 passes always fill the line.
  int added = 0, counter = 0;
  for (int pass = 0; added < extra && pass <= extra; ++pass) {
    WiderLine wider;
    for (int i = 0; i < n; ++i) {
      char c = text[static_cast<std::size_t>(i)];
      if (c != ' ' && i <= limit) limit = i;
      if (c != ' ' || i < limit) {
        wider.put(c);
      } else if (counter >= stride && added < extra) {
        wider.put(' ');
        wider.put(' ');
        counter = 0;
        ++added;
      } else {
        wider.put(' ');
        ++counter;
      }
    }
    line.assign(std::string_view(wider.text, wider.length));
    text = line.view();
    n = static_cast<int>(text.size());
    counter = 1;
  }
}

}  // namespace quillora
