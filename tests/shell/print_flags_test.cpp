/*
 * Runs print options through parse_command_line and compares the print settings that come out.
 * Each row holds the extra arguments and the five values expected, so the row without arguments
 * shows the defaults.
 */
#include "shell/print_flags.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

// When flags contradict each other the last one wins: "--no-justify --justify" gives 1. "top" and
// "bottom" alone mean the centre, and page numbering may start at 0.
TEST(PrintFlags, SettingsOfAScriptedPrint) {
  struct Case {
    std::vector<std::string> args;
    int justify, copies, position, spacing, first_page;
  } cases[] = {
      {{}, 1, 1, NotDisplayed, 1, 1},  // as the options page starts
      {{"--no-justify", "--copies", "3"}, 0, 3, NotDisplayed, 1, 1},
      {{"--no-justify", "--justify", "--double-spacing"}, 1, 1, NotDisplayed, 2, 1},
      {{"--page-numbers=top", "--first-page=0"}, 1, 1, TopCenter, 1, 0},
      {{"--page-numbers", "top-right", "--first-page", "9999"}, 1, 1, TopRight, 1, 9999},
      {{"--page-numbers", "bottom"}, 1, 1, BottomCenter, 1, 1},
      {{"--page-numbers", "bottom-right"}, 1, 1, BottomRight, 1, 1},
      {{"--page-numbers", "top", "--page-numbers", "none"}, 1, 1, NotDisplayed, 1, 1},
  };
  // Not const: the print request is inserted in front of the row's own arguments.
  for (Case& c : cases) {
    std::string error;
    c.args.insert(c.args.begin(), {"--print", "doc.txt"});
    auto o = parse_command_line(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->print_file, "doc.txt");
    EXPECT_EQ(o->print.right_justify, c.justify) << error;
    EXPECT_EQ(o->print.copies, c.copies);
    EXPECT_EQ(o->print.page_number_position, c.position);
    EXPECT_EQ(o->print.line_spacing, c.spacing);
    EXPECT_EQ(o->print.starting_page_number, c.first_page);
  }
}

}  // namespace
}  // namespace quillora
