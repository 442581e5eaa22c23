/*
 * Loads and draws pictures, and builds the row and status texts that tests compare with the
 * screen.
 */
#include "support/drive.hpp"

#include "display/redisplay.hpp"

namespace quillora::test {

void show(Harness& h, std::string_view picture) {
  h.start_editing();
  h.load_chain(picture);
  redisplay(h.ed);
}

std::string numbered_lines(int first, int last) {
  std::string out;
  for (int i = first; i <= last; ++i) out += "l" + std::to_string(i) + " [ret] ";
  return out;
}

std::string numbered_row(int n) {
  return "         l" + std::to_string(n);
}

std::string separator_row() {
  return " " + std::string(77, '-');
}

std::string status(const Harness& h) {
  // menu_row starts at screen column 2, so index 51 is column 53; substr throws if the trimmed row
  // is shorter.
  return h.menu_row(2).substr(51);
}

std::string where(const Harness& h) {
  return h.current() + " " + std::to_string(h.ed.cursor.offset) + " " + status(h);
}

}  // namespace quillora::test
