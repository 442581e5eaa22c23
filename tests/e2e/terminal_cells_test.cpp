// The test terminal itself: it reads wide characters and combining marks
// from its cells as a real terminal shows them, so tests can check columns.
#include <gtest/gtest.h>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

TEST(TestTerminal, ReadsWideCharactersAndCombiningMarksInTheirColumns) {
  // "a日b" (a wide character) and "e" with a combining acute, then "x".
  Launch launch;
  launch.program = "/bin/sh";
  launch.args = {"-c", "printf 'a\\346\\227\\245b\\r\\ne\\314\\201x'; sleep 5"};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_until([&] { return t.row(1) == "e\xcc\x81x"; })) << t.row(0);
  EXPECT_EQ(t.row(0), "a日b");
  struct Case {
    int row, col;
    const char* text;
    int width;
  };
  const Case cases[] = {
      {0, 0, "a", 1}, {0, 1, "日", 2}, {0, 2, "", 0}, {0, 3, "b", 1}, {0, 4, " ", 1},
      {1, 0, "e\xcc\x81", 1}, {1, 1, "x", 1},
  };
  for (const Case& c : cases) {
    CellView cell = t.cell(c.row, c.col);
    EXPECT_EQ(cell.text, c.text) << c.row << "," << c.col;
    EXPECT_EQ(cell.width, c.width) << c.row << "," << c.col;
  }
  EXPECT_EQ(t.column_of(0, "b"), 3);
  EXPECT_EQ(t.column_of(0, "日b"), 1);
  EXPECT_EQ(t.column_of(1, "x"), 1);
  EXPECT_EQ(t.column_of(0, "z"), -1);
}

}  // namespace
}  // namespace quillora::e2e
