/*
 * Checks the window routines by drawing on a Screen and reading its cells back. Window positions
 * count from the interior's corner, while row_text reads screen columns, so the expected strings
 * also show that cells outside the window stay as they were.
 */
#include "platform/window.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

std::string row_text(const Screen& s, int row, int from, int to) {
  std::string out;
  for (int c = from; c <= to; ++c) out += static_cast<char>(s.at(row, c).ch);
  return out;
}

TEST(Window, OpenClearsTheInteriorAndDrawsTheFrameInItsOwnAttribute) {
  Screen s;
  s.clear(0x07);
  Window w;
  // The order is top, bottom, left, right, both ends included: rows 2 to 3 and columns 5 to 8. The
  // frame lies one cell outside, with corners at (1, 4) and (4, 9).
  w.interior = Rect{2, 3, 5, 8};
  w.frame = &DoubleLine;
  w.attr = 0x03;
  open_window(s, w);
  EXPECT_EQ(s.at(1, 4).ch, 201);
  EXPECT_EQ(s.at(1, 9).ch, 187);
  EXPECT_EQ(s.at(4, 9).ch, 188);
  EXPECT_EQ(s.at(4, 4).ch, 200);
  EXPECT_EQ(s.at(2, 4).ch, 186);
  EXPECT_EQ(s.at(1, 5).ch, 205);
  EXPECT_EQ(s.at(1, 5).attr, 0x07);
  EXPECT_EQ(s.at(2, 5).attr, 0x03);
}

TEST(Window, WritesAreClippedAndBlankTheRestUnlessAskedNotTo) {
  Screen s;
  s.clear(0x07);
  Window w;
  w.interior = Rect{0, 1, 2, 6};
  for (int c = 0; c < 10; ++c) s.at(0, c).ch = 'x';
  write_at(s, w, 0, 1, "abcdefg");
  // Window column 1 is screen column 3, and four characters fit up to column 6.
  EXPECT_EQ(row_text(s, 0, 0, 9), "xxxabcdxxx");
  write_at(s, w, 0, 0, "Q", Rest::Keep);
  EXPECT_EQ(row_text(s, 0, 0, 9), "xxQabcdxxx");
  write_at(s, w, 0, 1, "z");
  EXPECT_EQ(row_text(s, 0, 0, 9), "xxQz   xxx");
  write_at(s, w, 5, 0, "dropped");  // below the window
  EXPECT_EQ(row_text(s, 5, 0, 9), "          ");
}

TEST(Window, InsertAndDeleteCellsShiftTheRowInsideTheWindow) {
  Screen s;
  s.clear(0x07);
  Window w;
  w.interior = Rect{0, 0, 0, 5};
  write_at(s, w, 0, 0, "abcdef");
  // The cursor is on 'c'. Inserting pushes 'f' out of the window; the two deletes then remove the
  // new blank and the 'c'.
  place_cursor(s, w, 0, 2);
  insert_cell(s, w);
  EXPECT_EQ(row_text(s, 0, 0, 6), "ab cde ");
  delete_cell(s, w);
  delete_cell(s, w);
  EXPECT_EQ(row_text(s, 0, 0, 6), "abde   ");
  EXPECT_EQ(s.cursor.col, 2);
}

TEST(Window, ScrollMovesRowsAndOpensABlankOne) {
  Screen s;
  s.clear(0x07);
  Window w;
  w.interior = Rect{0, 3, 0, 3};
  for (int r = 0; r < 4; ++r) write_at(s, w, r, 0, std::string(1, static_cast<char>('a' + r)));
  // Row 1, the 'b', is lost, and the row opened at the bottom takes the given attribute.
  scroll_up(s, w, 1, 3, 0x03);
  EXPECT_EQ(row_text(s, 0, 0, 0) + row_text(s, 1, 0, 0) + row_text(s, 2, 0, 0) + row_text(s, 3, 0, 0),
            "acd ");
  EXPECT_EQ(s.at(3, 0).attr, 0x03);
  scroll_down(s, w, 0, 3, 0x07);
  EXPECT_EQ(row_text(s, 0, 0, 0) + row_text(s, 1, 0, 0) + row_text(s, 2, 0, 0) + row_text(s, 3, 0, 0),
            " acd");
}

}  // namespace
}  // namespace quillora
