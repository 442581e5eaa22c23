// Blocks in a real terminal: the cells marked with the cursor show in
// reverse video, and leaving the command takes the marks away.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

TEST(Blocks, MarkedCellsShowInReverseVideo) {
  Launch launch;
  launch.files = {{"NOTE.TXT", "abc defgh ij\r\nsecond line\r\n"}};
  launch.args = {"--mono", "note.txt"};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  ASSERT_EQ(t.row(0), "         abc defgh ij");

  long keys = 0;
  auto press = [&](const std::string& bytes, int count = 1) {
    for (int i = 0; i < count; ++i) {
      t.send(bytes);
      ASSERT_TRUE(t.wait_idle(++keys));
    }
  };
  press("\033[C", 4);  // onto the "d"
  press("\033b");      // Alt-B
  press("\033[C", 5);  // "defgh" marked
  press("\033[B");     // Down: the rest of the line too

  EXPECT_TRUE(t.row(22).find("Block Action: 1") != std::string::npos);
  std::string row0, row1;
  for (int c = 9; c < 24; ++c) row0 += t.cell(0, c).reverse ? '#' : '.';
  for (int c = 9; c < 24; ++c) row1 += t.cell(1, c).reverse ? '#' : '.';
  EXPECT_EQ(row0, "....########...");
  EXPECT_EQ(row1, "#########......");

  press("\r");  // Enter leaves the command: no marks
  for (int c = 9; c < 24; ++c) EXPECT_FALSE(t.cell(0, c).reverse) << c;
}

}  // namespace
}  // namespace quillora::e2e
