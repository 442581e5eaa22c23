#include "print/justify.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillora {
namespace {

// The widths of the runs of blanks after the left margin.
std::vector<int> gaps(const std::string& line) {
  std::vector<int> out;
  std::size_t i = line.find_first_not_of(' ');
  while (i != std::string::npos) {
    std::size_t blank = line.find(' ', i);
    if (blank == std::string::npos) break;
    std::size_t next = line.find_first_not_of(' ', blank);
    if (next == std::string::npos) break;
    out.push_back(static_cast<int>(next - blank));
    i = next;
  }
  return out;
}

std::string justified(const std::string& line) {
  LineBuffer buffer;
  buffer.assign(line);
  justify_line(buffer, 9, 74);
  return buffer.str();
}

const std::string Margin(9, ' ');

TEST(JustifyLine, WidensTheLeftmostBlanksFirst) {
  struct Case {
    std::string text;
    std::vector<int> gaps;
  } cases[] = {
      // 11 counted blanks, 6 columns missing: every second gap widened.
      {"The quick brown fox jumps over the lazy dog and runs far off",
       {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
      // 2 counted blanks, 55 missing: five passes.
      {"aa bb cc dd", {26, 16, 16}},
  };
  for (const Case& c : cases) {
    std::string out = justified(Margin + c.text);
    EXPECT_EQ(out.size(), 75u) << c.text;
    EXPECT_EQ(out.substr(0, 9), Margin) << c.text;
    EXPECT_EQ(gaps(out), c.gaps) << c.text;
  }
}

TEST(JustifyLine, LeavesALineAloneWhenItCannotOrNeedNotWiden) {
  const std::string cases[] = {
      Margin + "ab cd",                          // no blank at index 14 or later
      Margin + std::string(60, 'x') + " y z w",  // 75 characters already
      Margin + std::string(62, 'x') + " y z w",  // longer
      "",
  };
  for (const std::string& line : cases) EXPECT_EQ(justified(line), line) << line;
}

}  // namespace
}  // namespace quillora
