/*
 * Checks the help file builder against a small valid source: once for where each page lands and
 * how its characters are encoded, then with one page at a time replaced by a bad one, comparing
 * the exact error text.
 */
#include "help_file_builder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quillora {
namespace {

// The CR LF ends and the surplus empty lines are deliberate: the builder has to turn the first
// into LF and drop the second.
HelpSource small_source() {
  HelpSource source;
  source.index = "Index\r\n\r\n1 First\n";
  for (int n = 1; n <= HelpTopicCount; ++n) {
    source.topics[n - 1] = "Topic " + std::to_string(n) + "\nText\n\n\n";
  }
  return source;
}

TEST(HelpFileBuilder, PutsEveryPageAtItsOffset) {
  HelpSource source = small_source();
  source.topics[3] = "Breaks\nsoft ∙ hyphen ─\n";
  std::string error;
  auto file = build_help_file(source, error);
  ASSERT_TRUE(file) << error;
  // The index takes 16 bytes up to the end of "1 First"; the three line feeds after it are
  // padding.
  EXPECT_EQ(file->substr(0, 19), "{Index\n\n1 First\n\n\n\n");
  for (int n = 1; n <= HelpTopicCount; ++n) {
    std::size_t at = HelpTopicOffsets[n - 1];
    std::string expected =
        n == 4 ? "{Breaks\nsoft \xF9 hyphen \xC4\n" : "{Topic " + std::to_string(n) + "\nText\n";
    EXPECT_EQ(file->substr(at, expected.size()), expected) << n;
    // Whether padding or the end of a full page, the byte before a page is a line feed, so its "{"
    // begins a line.
    EXPECT_EQ((*file)[at - 1], '\n') << n;
  }
  // The last page ends the file; the empty lines after its text are gone.
  EXPECT_EQ(file->size(), HelpTopicOffsets[13] + 15);
}

TEST(HelpFileBuilder, RefusesPagesThatDoNotFit) {
  // The title and 24 lines make 25, one more than fits.
  std::string long_page = "Long\n";
  for (int i = 0; i < 24; ++i) long_page += "line\n";
  std::string wide_line = "Wide\n" + std::string(75, 'w') + "\n";
  // Its 23 lines pass the screen checks, so only the room in the file can refuse it: 6 bytes for
  // "{Full" and its line feed, plus 22 times 61, is 1348.
  std::string full_page = "Full\n";
  for (int i = 0; i < 22; ++i) full_page += std::string(60, 'x') + "\n";
  struct Case {
    int topic;  // 0: the index
    std::string text;
    const char* error;
  } cases[] = {
      {2, long_page, "topic 2: 25 lines, the screen shows 24"},
      {2, wide_line, "topic 2 line 2: runs to column 80, 79 is the last it may use"},
      {2, "\nText\n", "topic 2: the first line must be its title"},
      {2, "Title\n{text\n", "topic 2 line 2: begins with \"{\", which starts a page"},
      {2, "Title\ntab\there\n", "topic 2 line 2: a character the screen can't show"},
      {2, "Title\n\xFF\n", "topic 2 line 2: a character the screen can't show"},
      {2, "Title\n€\n", "topic 2 line 2: a character the screen can't show"},
      {5, full_page, "topic 5: 1348 bytes, 572 fit before topic 13"},
      {0, "Index\n\n\n" + std::string(60, 'x') + "\n",
       "index line 4: runs to column 66, 65 is the last it may use"},
  };
  for (const Case& c : cases) {
    HelpSource source = small_source();
    (c.topic == 0 ? source.index : source.topics[c.topic - 1]) = c.text;
    std::string error;
    EXPECT_FALSE(build_help_file(source, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace quillora
