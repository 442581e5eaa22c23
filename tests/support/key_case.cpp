/*
 * Runs each key case on a new harness: the picture is shown, the keys are played, and then only
 * the expectations the case has set are compared with what the harness reports.
 */
#include "support/key_case.hpp"

#include <gtest/gtest.h>

#include "support/drive.hpp"
#include "support/harness.hpp"

namespace quillora::test {
namespace {

// Long documents are named by their start.
std::string describe(const KeyCase& c) {
  constexpr std::size_t Shown = 60;
  std::string picture = c.picture.size() <= Shown ? c.picture : c.picture.substr(0, Shown) + "...";
  return c.keys + " on \"" + picture + "\"";
}

void check_key_case(const KeyCase& c) {
  SCOPED_TRACE(describe(c));
  Harness h;
  show(h, c.picture);
  h.run(c.keys);
  // EXPECT_EQ is an if-else of its own: each stands in braces.
  if (c.cursor) {
    EXPECT_EQ(where(h), *c.cursor);
  }
  if (c.cursor_row) {
    EXPECT_EQ(h.ed.cursor.row, *c.cursor_row);
  }
  for (const ScreenRow& r : c.rows) EXPECT_EQ(h.row(r.row), r.text) << "row " << r.row;
  if (c.chain) {
    EXPECT_EQ(h.chain(), *c.chain);
  }
}

}  // namespace

void check_key_cases(std::span<const KeyCase> cases) {
  for (const KeyCase& c : cases) check_key_case(c);
}

std::vector<ScreenRow> top_rows(std::string_view joined) {
  std::vector<ScreenRow> rows;
  for (int r = 0;; ++r) {
    // With no bar left, find gives npos and substr takes the whole rest, so the last text is
    // stored before the return: "a||b" gives rows "a", "" and "b", and an empty string gives one
    // empty row.
    std::size_t bar = joined.find('|');
    rows.push_back({r, std::string(joined.substr(0, bar))});
    if (bar == std::string_view::npos) return rows;
    joined.remove_prefix(bar + 1);
  }
}

}  // namespace quillora::test
