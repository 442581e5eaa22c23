/*
 * Checks what the menu area puts on the screen: the menu and its colours, the mode word, the free
 * memory, the status figures, the cleared prompt area and the page separator. Most tests start
 * editing, which draws the menu, then change editor state or press a key and read the cells back.
 * Menu rows and columns count from the interior's corner, at screen row 21 and column 2, whereas
 * screen rows count from the top of the screen.
 */
#include "display/menu_area.hpp"

#include <gtest/gtest.h>

#include "display/text_window.hpp"
#include "support/harness.hpp"

namespace quillora {
namespace {

using test::Harness;

TEST(Menu, MainMenuLayoutAndHighlightedFirstLetters) {
  Harness h;
  h.start_editing();
  EXPECT_EQ(h.row(20), " ╔" + [] {
    std::string s;
    for (int i = 0; i < 76; ++i) s += "═";
    return s;
  }() + "╗");
  EXPECT_EQ(h.menu_row(0), "  MAIN MENU:   Help   Block   Directory   Load file   New page    Print");
  EXPECT_EQ(h.menu_row(1), "               Quit   Find    Redisplay   Save file   Typewriter");
  EXPECT_EQ(h.menu_row(2).substr(0, 14), "  Insert Mode ");
  EXPECT_EQ(h.menu_row(2).substr(51), "Page 1  Line 1  Col 10");

  // Turns interior places into screen cells: column 15 of row 0, the H of Help, is screen cell
  // (21, 17).
  auto attr = [&](int row, int col) { return h.ed.screen.at(21 + row, 2 + col).attr; };
  const int highlight = h.ed.layout.highlight_colour, text = h.ed.layout.text_colour;
  for (int col : {15, 22, 30, 42, 54, 66}) EXPECT_EQ(attr(0, col), highlight) << col;
  for (int col : {15, 22, 30, 42, 54}) EXPECT_EQ(attr(1, col), highlight) << col;
  EXPECT_EQ(attr(0, 16), text);
  EXPECT_EQ(attr(0, 2), highlight);  // "MAIN MENU:"
  EXPECT_EQ(attr(2, 2), highlight);  // the mode
  EXPECT_EQ(attr(2, 51), highlight); // the status
  EXPECT_EQ(attr(2, 30), text);      // free memory
  EXPECT_EQ(h.ed.screen.at(20, 1).attr, 0x07);  // the frame is light grey
}

// Every figure of the status line stays whole inside the frame: a long
// page number closes up the blanks between the fields, a longer one moves
// them left, and a shorter line after it leaves nothing of it behind.
TEST(Menu, StatusFiguresStayWholeInsideTheFrame) {
  struct Case {
    int page, line, col;
    const char* from_46;  // the status row from interior column 46 on
  } cases[] = {
      {1, 1, 9, "     Page 1  Line 1  Col 10"},
      {999, 52, 74, "     Page 999  Line 52  Col 75"},
      {1154, 46, 9, "     Page 1154 Line 46 Col 10"},
      {99999, 52, 79, "     Page 99999 Line 52 Col 80"},
      {123456, 52, 74, "    Page 123456 Line 52 Col 75"},
      {1234567, 52, 79, "   Page 1234567 Line 52 Col 80"},
      {7, 3, 12, "     Page 7  Line 3  Col 13"},
  };
  // One harness serves all the cases, and their order matters: the short last line must wipe out
  // the seven-figure page drawn just before it.
  Harness h;
  h.start_editing();
  for (const Case& c : cases) {
    h.ed.cursor.page = c.page;
    h.ed.cursor.line = c.line;
    h.ed.cursor.col = c.col;
    show_status(h.ed, false);
    EXPECT_EQ(h.menu_row(2).substr(46), c.from_46) << c.page;
  }
}

TEST(Menu, FreeMemoryFigureIsExact) {
  Harness h(100000);
  h.start_editing();
  // Of the 100000 bytes in the pool, 26 are in use once editing has started.
  EXPECT_EQ(h.menu_row(2).substr(30, 12), "99974 free  ");
}

TEST(Menu, CursorStartsAtTheLeftMarginOfRowZero) {
  Harness h;
  h.start_editing();
  EXPECT_EQ(h.ed.screen.cursor.row, 0);
  EXPECT_EQ(h.ed.screen.cursor.col, 9);
  EXPECT_TRUE(h.ed.screen.cursor.visible);
}

TEST(Menu, RedrawShowsTheModeInForceWithoutChangingIt) {
  for (int mode : {1, 0}) {
    Harness h;
    h.start_editing();
    // Set directly, not with the Ins key, so the word on the screen can change only through the
    // redraw.
    h.ed.InsertMode = mode;
    redraw_menu(h.ed);
    EXPECT_EQ(h.ed.InsertMode, mode);
    EXPECT_EQ(h.menu_row(2).substr(2, 12), mode == 1 ? "Insert Mode " : "Replace Mode");
  }
}

TEST(Menu, InsTogglesTheModeAndTheTrailingBlankErases) {
  Harness h;
  h.start_editing();
  h.run("<Ins>");
  EXPECT_EQ(h.ed.InsertMode, 0);
  EXPECT_EQ(h.menu_row(2).substr(2, 12), "Replace Mode");
  h.run("<Ins>");
  EXPECT_EQ(h.ed.InsertMode, 1);
  // "Insert Mode" is one letter shorter than "Replace Mode"; the blank at its end covers the old
  // final e.
  EXPECT_EQ(h.menu_row(2).substr(2, 12), "Insert Mode ");
}

TEST(Menu, OpenPromptClearsTheInteriorAndKeepsTheFrame) {
  Harness h;
  h.start_editing();
  open_prompt(h.ed);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(h.menu_row(r), "");
  // Four bytes are one blank and the frame's bar, which takes three bytes in UTF-8.
  EXPECT_EQ(h.row(22).substr(0, 4), " ║");
  EXPECT_EQ(h.ed.layout.menu_window.row, 1);
  EXPECT_EQ(h.ed.layout.menu_window.col, 10);
  EXPECT_EQ(h.ed.layout.menu_window.attr, h.ed.layout.highlight_colour);
}

TEST(Menu, PageSeparatorSpansColumnsOneTo77) {
  Harness h;
  h.start_editing();
  // The separator is drawn on the cursor's row, here one inside the text window.
  h.ed.cursor.row = 4;
  draw_page_separator(h.ed);
  EXPECT_EQ(h.row(4), " " + std::string(77, '-'));
}

}  // namespace
}  // namespace quillora
