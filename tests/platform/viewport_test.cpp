#include "platform/viewport.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

TEST(Viewport, FollowsTheCursorOnlyAsFarAsNeeded) {
  struct Case {
    int origin, cursor, shown, total, want;
  } cases[] = {
      {0, 24, 25, 25, 0},   // everything fits
      {7, 3, 40, 25, 0},    // a larger terminal shows from the top
      {0, 10, 20, 25, 0},   // the cursor is already in view
      {0, 22, 20, 25, 3},   // below: just enough to show it at the bottom
      {5, 2, 20, 25, 2},    // above: it becomes the top row
      {5, 25, 20, 25, 5},   // off the screen: stay
      {9, -1, 20, 25, 5},   // and never past the end
      {0, 79, 60, 80, 20},  // columns alike
  };
  for (const Case& c : cases) {
    EXPECT_EQ(follow_cursor(c.origin, c.cursor, c.shown, c.total), c.want)
        << c.origin << " " << c.cursor << " " << c.shown << " " << c.total;
  }
}

}  // namespace
}  // namespace quillora
