// Typing in a real terminal: what the terminal shows after a paragraph.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

TEST(Editing, TypedParagraphWrapsOnTheScreen) {
  PtyTerminal t(Launch{});
  ASSERT_TRUE(t.wait_idle(0));
  t.send("x");
  ASSERT_TRUE(t.wait_idle(1));

  const std::string text =
      "Words wrap by themselves when a blank is typed past the wrap column, so a "
      "paragraph flows over the lines.\rNext";
  t.send(text);
  ASSERT_TRUE(t.wait_idle(1 + static_cast<long>(text.size())));
  EXPECT_EQ(t.row(0), "         Words wrap by themselves when a blank is typed past the wrap");
  EXPECT_EQ(t.row(1), "         column, so a paragraph flows over the lines.");
  EXPECT_EQ(t.row(2), "         Next");
  EXPECT_NE(t.row(23).find("Page 1  Line 3  Col 14"), std::string::npos) << t.row(23);
  EXPECT_EQ(t.cursor_row(), 2);
  EXPECT_EQ(t.cursor_col(), 13);
}

}  // namespace
}  // namespace quillora::e2e
