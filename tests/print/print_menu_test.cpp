// The Print Action menu and the Print Options page.
#include "print/print_menu.hpp"

#include <gtest/gtest.h>

#include "print/print_fixture.hpp"
#include "print/print_options.hpp"

namespace quillora {
namespace {

// The keys are queued first and read by the command under test. When they run out while it waits
// for another, RunEnded is thrown, which lets a test look at the screen exactly as it stands at
// that prompt.
struct PrintMenu : test::PrintFixture, ::testing::Test {
  PrintMenu() { h.load_chain("some [_] text [ret]"); }
  // The options page after the keys (Esc leaves it).
  void options(const char* keys) {
    h.keys(keys);
    print_options_page(h.ed, h.print.options);
  }
  std::string row(int r, int from) const { return h.row(r).substr(static_cast<std::size_t>(from)); }
};

TEST_F(PrintMenu, TheActionMenu) {
  EXPECT_THROW(print_command(h.ed, h.print), RunEnded);
  EXPECT_EQ(h.menu_row(1), "     Print Action:  1 Full Text  2 Page  3 Change Options  4 Cancel");
  EXPECT_FALSE(h.ed.screen.cursor.visible);
}

TEST_F(PrintMenu, EscAndCancelWithoutAJobPrintNothing) {
  for (const char* keys : {"<Esc>", "x<Enter>", "4"}) {
    // An offset other than 0 makes it visible if the menu moves the cursor or fails to put it
    // back. The screen cursor, hidden while the menu waits, must be visible again too.
    h.ed.cursor.offset = 2;
    h.keys(keys);
    print_command(h.ed, h.print);
    EXPECT_FALSE(h.print.job.active) << keys;
    EXPECT_EQ(h.ed.cursor.offset, 2) << keys;
    EXPECT_TRUE(h.ed.screen.cursor.visible) << keys;
    EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos) << keys;
  }
  EXPECT_FALSE(dir.exists("printer.out"));
}

TEST_F(PrintMenu, FullTextStartsAJob) {
  h.keys("1");
  print_command(h.ed, h.print);
  EXPECT_TRUE(h.print.job.active);
  EXPECT_NE(h.menu_row(0).find("MAIN MENU:"), std::string::npos);
  // Six empty lines come before the text on a sheet, so the first text line has index 6, and it
  // starts after a left margin of nine blanks.
  EXPECT_EQ(test::sheets(finish_job())[0][6], "         some text");
}

TEST_F(PrintMenu, OptionsCannotChangeWhileAJobRuns) {
  h.keys("1");
  print_command(h.ed, h.print);
  // 3 brings up the busy message, x answers it and Esc leaves the menu. Below, 3 alone stops at
  // the message so that its text can be checked.
  h.keys("3x<Esc>");
  print_command(h.ed, h.print);
  EXPECT_TRUE(h.print.job.active);
  h.keys("3");
  EXPECT_THROW(print_command(h.ed, h.print), RunEnded);
  EXPECT_NE(h.menu_row(1).find("Printer is busy...press key to continue"), std::string::npos);
}

TEST_F(PrintMenu, TheOptionsPageShowsTheOptions) {
  options("<Esc>");
  EXPECT_EQ(h.row(1), "               Print Options:");
  EXPECT_EQ(h.row(3), "                    Right Justification:  ON");
  EXPECT_EQ(h.row(8), "                    3  Select number of copies (1-9):  1");
  EXPECT_EQ(h.row(11), "                    4  Page Number Position:   NOT DISPLAYED");
  EXPECT_EQ(h.row(14), "                    Line Spacing:       Single");
  EXPECT_EQ(h.row(19), "                    7  Starting Page Number: 1");
  EXPECT_EQ(h.row(23), "               Selection:");
  EXPECT_EQ(h.ed.screen.cursor.row, 23);
  // "Selection:" fills columns 15 to 24, counted from 0, so the cursor waits two blank columns
  // after it.
  EXPECT_EQ(h.ed.screen.cursor.col, 27);
}

TEST_F(PrintMenu, OptionKeys) {
  // Each case gives the keys, the four option values expected afterwards, and the screen row that
  // must contain the shown text. In "12<Esc>", 1 turns justification off and 2 turns it on again.
  // In "35<Esc>", 3 asks for the copies and 5 sets them. "43<Esc><Esc>" needs two Escs, one for
  // the position sub-menu and one for the page.
  struct Case {
    const char* keys;
    int justify, copies, position, spacing, row;
    const char* shown;
  } cases[] = {
      {"1<Esc>", 0, 1, 5, 1, 3, "OFF"},
      {"12<Esc>", 1, 1, 5, 1, 3, "ON"},
      {"35<Esc>", 1, 5, 5, 1, 8, "5"},
      {"3x0<Esc><Esc>", 1, 1, 5, 1, 8, "1"},  // Esc after 3 changes nothing
      {"39<Enter>", 1, 9, 5, 1, 8, "9"},
      {"43<Esc><Esc>", 1, 1, 3, 1, 11, "BOTTOM CENTER"},
      {"426<Enter><Esc>", 1, 1, 2, 1, 11, "TOP RIGHT"},  // sub-menu keys: 6 is ignored
      {"6<Esc>", 1, 1, 5, 2, 14, "Double"},
      {"65<Esc>", 1, 1, 5, 1, 14, "Single"},
      {"x9<Enter>", 1, 1, 5, 1, 14, "Single"},
  };
  for (const Case& c : cases) {
    // Every case starts from the defaults, so the columns a case does not touch hold 1, 1, 5 and
    // 1.
    h.print.options = PrintOptions{};
    options(c.keys);
    const PrintOptions& o = h.print.options;
    EXPECT_EQ(o.right_justify, c.justify) << c.keys;
    EXPECT_EQ(o.copies, c.copies) << c.keys;
    EXPECT_EQ(o.page_number_position, c.position) << c.keys;
    EXPECT_EQ(o.line_spacing, c.spacing) << c.keys;
    EXPECT_NE(h.row(c.row).find(c.shown), std::string::npos) << c.keys << ": " << h.row(c.row);
  }
}

TEST_F(PrintMenu, ThePositionSubMenu) {
  h.keys("3");
  EXPECT_THROW(page_number_position_menu(h.ed, h.print.options), RunEnded);
  // The choice is stored as soon as 3 is pressed, while the sub-menu still waits for a key; no
  // Enter is needed.
  EXPECT_EQ(h.print.options.page_number_position, BottomCenter);
  EXPECT_EQ(h.row(6), "                    Page Number Position:  3");
  EXPECT_EQ(h.row(9), "                         1  Top Center");
  EXPECT_EQ(h.row(17), "                         5  Not Displayed");
  EXPECT_EQ(h.ed.screen.cursor.row, 23);
  EXPECT_EQ(h.ed.screen.cursor.col, 27);
}

TEST_F(PrintMenu, TheStartingPageNumber) {
  struct Case {
    const char* keys;
    int number;
  } cases[] = {
      {"010<Enter>", 10},      // no leading zero
      {"12345<Enter>", 1234},  // four digits at most
      {"<Enter>", 0},         {"12<BS><BS><Enter>", 0},
      {"<BS>7<Enter>", 7},    {"98<Esc>", 5},  // Esc keeps the old number
      {"4x<Enter>", 4},
  };
  for (const Case& c : cases) {
    // 5 is the result of no case but the one with Esc, so a number that was kept cannot be
    // mistaken for one that was typed. Enter on an empty field gives 0 and does not keep the 5.
    h.print.options.starting_page_number = 5;
    h.keys(c.keys);
    starting_page_input(h.ed, h.print.options);
    EXPECT_EQ(h.print.options.starting_page_number, c.number) << c.keys;
  }
}

TEST_F(PrintMenu, TheStartingNumberIsEchoedAsTyped) {
  h.print.options.starting_page_number = 5;
  // The page is drawn first because the row checked below includes its label, and the input only
  // echoes the digits there.
  print_options_screen(h.ed, h.print.options);
  h.keys("12<BS>");
  EXPECT_THROW(starting_page_input(h.ed, h.print.options), RunEnded);
  EXPECT_EQ(h.row(19), "                    7  Starting Page Number: 1");
  // After "12<BS>" the digit 1 is left in column 45, and the cursor stands just behind it.
  EXPECT_EQ(h.ed.screen.cursor.col, 46);
}

}  // namespace
}  // namespace quillora
