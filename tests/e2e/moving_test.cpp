// Moving through a multi-page document in a real terminal, with the keys a
// user presses.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

// The last line ends in CR LF too, which leaves an empty line after it in the document.
std::string numbered_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Moving, PagesAndJumpsThroughALongDocument) {
  Launch launch;
  launch.files = {{"LONG.TXT", numbered_lines(120)}};
  launch.args = {"long.txt"};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  EXPECT_EQ(t.row(0), "         line 1");

  long keys = 0;
  // count is the number of keys in bytes, not of bytes: an arrow is three bytes but one key.
  // wait_idle gets the running total, so a wrong count upsets every later wait.
  auto press = [&](const std::string& bytes, int count = 1) {
    t.send(bytes);
    keys += count;
    return t.wait_idle(keys);
  };
  const std::string pgdn = "\x1b[6~", pgup = "\x1b[5~", down = "\x1b[B", up = "\x1b[A",
                    home = "\x1b[H";

  ASSERT_TRUE(press(pgdn));
  EXPECT_EQ(t.row(0), "         line 53");
  EXPECT_TRUE(contains(t.row(23), "Page 2  Line 1  Col 10")) << t.row(23);

  ASSERT_TRUE(press(down + down + down, 3));
  EXPECT_TRUE(contains(t.row(23), "Page 2  Line 4  Col 10")) << t.row(23);
  EXPECT_EQ(t.cursor_row(), 3);

  // Up across the page end: the separator row appears above line 53.
  ASSERT_TRUE(press(up + up + up + up, 4));
  EXPECT_TRUE(contains(t.row(23), "Page 1  Line 52  Col 10")) << t.row(23);
  EXPECT_EQ(t.row(0), "         line 52");
  EXPECT_EQ(t.row(1), " " + std::string(77, '-'));
  EXPECT_EQ(t.row(2), "         line 53");

  ASSERT_TRUE(press(home + home + down, 3));
  // Pages 1 and 2 take 104 lines, leaving 16 for page 3; the empty line at the end is its 17th.
  EXPECT_TRUE(contains(t.row(23), "Page 3  Line 17  Col 10")) << t.row(23);

  ASSERT_TRUE(press(pgup));
  // Page Up from inside a page stops at that page's first line, here 2 * 52 + 1 = 105.
  EXPECT_EQ(t.row(0), "         line 105");
  EXPECT_TRUE(contains(t.row(23), "Page 3  Line 1  Col 10")) << t.row(23);

  ASSERT_TRUE(press(home + home + up, 3));
  EXPECT_EQ(t.row(0), "         line 1");
  EXPECT_TRUE(contains(t.row(23), "Page 1  Line 1  Col 10")) << t.row(23);
  EXPECT_EQ(t.cursor_row(), 0);
  // The screen column counts from 0 and the status line from 1, so 9 here is Col 10 there.
  EXPECT_EQ(t.cursor_col(), 9);
}

}  // namespace
}  // namespace quillora::e2e
