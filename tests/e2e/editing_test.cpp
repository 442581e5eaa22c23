// Editing in a real terminal: what the terminal shows after typing a
// paragraph, quitting from inside an edit, and pasting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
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

// The letter the next tests open, and the keys they send.
Launch letter() {
  Launch launch;
  launch.args = {"letter.txt"};
  launch.files = {{"letter.txt", "Dear Ms. Novak,\n\nthank you.\n"}};
  return launch;
}
const std::string Right = "\x1b[C", Up = "\x1b[A", Home = "\x1b[H", AltQ = "\x1bq";
std::string pasted(const std::string& text) { return "\x1b[200~" + text + "\x1b[201~"; }

// Alt-Q right after typing inside a word runs the quit command: its
// answers end the program and never go into the text.
TEST(Editing, AltQAfterTypingInsideAWordQuits) {
  PtyTerminal t(letter());
  ASSERT_TRUE(t.wait_idle(0));
  long keys = 0;
  for (const std::string& key : {Right, std::string("X"), AltQ}) {
    t.send(key);
    ASSERT_TRUE(t.wait_idle(++keys));
  }
  EXPECT_EQ(t.row(0), "         DXear Ms. Novak,");
  EXPECT_NE(t.row(22).find("Save document (Y/N)?  Y"), std::string::npos) << t.row(22);
  t.send("n");
  ASSERT_TRUE(t.wait_idle(++keys));
  EXPECT_NE(t.row(22).find("Work on another document (Y/N)?  N"), std::string::npos) << t.row(22);
  t.send("n");
  std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  std::ifstream file(t.dir() + "/letter.txt", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "Dear Ms. Novak,\n\nthank you.\n");
}

// A paste goes exactly where the cursor is: in front of the word at a
// word's start, between the two parts of a word inside it.
TEST(Editing, APasteGoesExactlyWhereTheCursorIs) {
  PtyTerminal t(letter());
  ASSERT_TRUE(t.wait_idle(0));
  long keys = 0;
  auto press = [&](const std::string& key) {
    t.send(key);
    return t.wait_idle(++keys);
  };
  ASSERT_TRUE(press(Home) && press(Home) && press(Up));
  ASSERT_TRUE(press(pasted("With kind regards,\r")));  // terminals send a line end as CR
  EXPECT_EQ(t.row(0), "         With kind regards,");
  EXPECT_EQ(t.row(1), "         Dear Ms. Novak,");
  EXPECT_EQ(t.cursor_row(), 0);
  EXPECT_EQ(t.cursor_col(), 9);

  ASSERT_TRUE(press(Right) && press(Right));
  ASSERT_TRUE(press(pasted("ll be wi")));
  EXPECT_EQ(t.row(0), "         Will be with kind regards,");
  EXPECT_EQ(t.cursor_col(), 11);
}

}  // namespace
}  // namespace quillora::e2e
