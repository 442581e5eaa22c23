// Help in a real terminal: F1 and Alt-H open the help file built beside
// the program (the program runs in a directory without one), a topic is
// read, and the document comes back.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(Help, F1AndAltHShowTheHelpPagesAndLeaveThem) {
  Launch launch;
  launch.files = {{"NOTE.TXT", "A short note\r\n"}};
  launch.args = {"note.txt"};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  ASSERT_EQ(t.row(0), "         A short note");

  long keys = 0;
  auto press = [&](const std::string& bytes) {
    t.send(bytes);
    return t.wait_idle(++keys);
  };
  auto expect_index = [&](const char* how) {
    EXPECT_EQ(t.row(2), "        Quillora help") << how;
    EXPECT_TRUE(contains(t.row(5), "Topic number:")) << how;
    EXPECT_EQ(t.cursor_row(), 5) << how;
    EXPECT_EQ(t.cursor_col(), 66) << how;
  };
  auto expect_document = [&](const char* how) {
    EXPECT_EQ(t.row(0), "         A short note") << how;
    EXPECT_TRUE(contains(t.row(21), "MAIN MENU:")) << how;
    EXPECT_TRUE(t.cursor_visible()) << how;
  };

  ASSERT_TRUE(press("\x1bOP"));  // F1
  expect_index("F1");
  ASSERT_TRUE(press("3"));
  ASSERT_TRUE(press("\r"));
  EXPECT_EQ(t.row(1), "       Moving around");
  EXPECT_FALSE(t.cursor_visible());
  ASSERT_TRUE(press(" "));
  expect_index("after a topic");
  ASSERT_TRUE(press("\x1b"));  // Esc
  expect_document("Esc");

  ASSERT_TRUE(press("\x1bh"));  // Alt-H
  expect_index("Alt-H");
  ASSERT_TRUE(press("\r"));
  expect_document("Enter");
}

}  // namespace
}  // namespace quillora::e2e
