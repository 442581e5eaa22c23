/*
 * Checks the help screen against a small generated help file, from the index and its number field
 * to the topic pages and the way back to the document. The fixture writes that file and types a
 * short document. Most tests then play keys through help(), whose result tells whether help still
 * waited for a key or had returned, and read the screen, colours, cursor and sounds that are left.
 * Tests of leaving help compare the screen with a copy taken before it opened.
 */
#include "help/help_screen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "help/help_file_layout.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

// A help file with the pages given, each at its offset; the room between
// pages is empty lines.
std::string help_file(const std::map<int, std::string>& topics) {
  std::map<std::size_t, std::string> pages{{0, "{Help index\nline two\n\nPick:\n"}};
  // Keying by offset puts the pages in file order, which is not the order of topic numbers: topic
  // 6 comes right after the index.
  for (const auto& [n, page] : topics) pages[HelpTopicOffsets[n - 1]] = page;
  std::string file;
  for (const auto& [offset, page] : pages) {
    EXPECT_LE(file.size(), offset) << "a page of the fixture is too long";
    // The count is an unsigned difference, so a page must end at or before the offset of the next
    // one.
    file.append(offset - file.size(), '\n');
    file += page;
  }
  return file;
}

// Where two screens differ first, cursor included; empty when they are alike.
std::string first_difference(const Screen& a, const Screen& b) {
  for (int r = 0; r < Screen::Rows; ++r) {
    for (int c = 0; c < Screen::Cols; ++c) {
      if (!(a.at(r, c) == b.at(r, c))) {
        // Reads as found for expected, character/attribute, with both given as numbers so that
        // blanks and colour-only differences can be seen.
        return "cell " + std::to_string(r) + "," + std::to_string(c) + ": " +
               std::to_string(a.at(r, c).ch) + "/" + std::to_string(a.at(r, c).attr) + " for " +
               std::to_string(b.at(r, c).ch) + "/" + std::to_string(b.at(r, c).attr);
      }
    }
  }
  if (a.cursor.row != b.cursor.row || a.cursor.col != b.cursor.col ||
      a.cursor.visible != b.cursor.visible) {
    return "cursor";
  }
  return "";
}

// Title and body both carry the number, so a test can tell from the screen which topic was shown.
std::map<int, std::string> every_topic() {
  std::map<int, std::string> topics;
  for (int n = 1; n <= HelpTopicCount; ++n) {
    topics[n] = "{Topic " + std::to_string(n) + "\nbody of " + std::to_string(n) + "\n";
  }
  return topics;
}

// dir is declared before h, so it is constructed first and outlives the harness.
struct HelpTest : ::testing::Test {
  HelpTest() {
    dir.write("qx.hlp", help_file(every_topic()));
    // As after the title screen: every cell in the text colour.
    set_colour(h.ed.layout.screen_window, h.ed.layout.text_colour);
    open_window(h.ed.screen, h.ed.layout.screen_window);
    h.start_editing();
    h.run("Dear reader,<Enter>a second line<Left><Left>");
    // Typing the document may have made sounds; beeps() must count only those made afterwards.
    h.platform.clear_sounds();
  }
  // Runs help with the keys; true when they ran out while help waited.
  bool help(const char* keys) {
    h.keys(keys);
    // When the keys run out, RunEnded leaves show_help in the middle of its wait, so the screen
    // stays as help last drew it and can be examined. A normal return means that help closed by
    // itself.
    try {
      show_help(h.ed);
    } catch (const RunEnded&) {
      return true;
    }
    return false;
  }
  // The topic number field as shown.
  std::string field() const {
    std::string row = h.row(HelpNumberRow);
    // An empty field leaves the row shorter than the column, where substr would throw.
    return row.size() > HelpNumberColumn ? row.substr(HelpNumberColumn) : "";
  }
  std::uint8_t attr(int row, int col) const { return h.ed.screen.at(row, col).attr; }
  int beeps() const { return static_cast<int>(h.platform.sounds().size()); }

  TempDir dir;
  Harness h;
};

TEST_F(HelpTest, TheIndexFillsTheScreenWithTheNumberFieldReady) {
  ASSERT_TRUE(help(""));
  EXPECT_EQ(h.row(0), "");
  EXPECT_EQ(h.row(2), "        Help index");  // the "{" is a blank at column 7
  EXPECT_EQ(h.row(3), "       line two");
  EXPECT_EQ(h.row(5), "       Pick:");
  EXPECT_EQ(h.row(6), "");   // the index ends before topic 6's title
  EXPECT_EQ(h.row(21), "");  // the menu area is gone
  EXPECT_EQ(attr(2, 8), h.ed.layout.highlight_colour);
  EXPECT_EQ(attr(3, 7), h.ed.layout.text_colour);
  EXPECT_TRUE(h.ed.screen.cursor.visible);
  EXPECT_EQ(h.ed.screen.cursor.row, HelpNumberRow);
  EXPECT_EQ(h.ed.screen.cursor.col, HelpNumberColumn);
}

// A digit that would make the number exceed 14 beeps and empties the field, and typing goes on
// from there: in "153" the 5 is refused along with the 1, and the 3 then stands alone. A 0 is
// accepted here without a beep.
TEST_F(HelpTest, TheNumberFieldTakesUpToFourteen) {
  struct Case {
    const char* keys;
    const char* field;
    int beeps;
  } cases[] = {
      {"1", "1", 0},     {"12", "12", 0},  {"15", "", 1},  // beeps at the 5 and clears
      {"153", "3", 1},   {"1<BS>", "", 0}, {"x", "", 1},
      {"<Left>", "", 1}, {"0", "0", 0},    {"99", "", 1},
  };
  for (const Case& c : cases) {
    h.platform.clear_sounds();
    ASSERT_TRUE(help(c.keys)) << c.keys;
    EXPECT_EQ(field(), c.field) << c.keys;
    EXPECT_EQ(beeps(), c.beeps) << c.keys;
    for (const Sound& s : h.platform.sounds()) EXPECT_EQ(s, (Sound{524, 2})) << c.keys;
    EXPECT_EQ(h.ed.screen.cursor.col, HelpNumberColumn + static_cast<int>(field().size()))
        << c.keys;
    // With an empty field there is no digit whose colour could be checked.
    if (*c.field) {
      EXPECT_EQ(attr(HelpNumberRow, HelpNumberColumn), h.ed.layout.highlight_colour) << c.keys;
    }
  }
}

TEST_F(HelpTest, EnterShowsTheTopicOfTheNumber) {
  struct Case {
    const char* keys;
    const char* title;
  } cases[] = {
      {"12<Enter>", "       Topic 12"},    {"152<Enter>", "       Topic 2"},
      {"1<BS>3<Enter>", "       Topic 3"}, {"14<Enter>", "       Topic 14"},
      {"6<Enter>", "       Topic 6"},  // the first page after the index
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(help(c.keys)) << c.keys;
    EXPECT_EQ(h.row(0), "") << c.keys;
    EXPECT_EQ(h.row(1), c.title) << c.keys;
    // Seven blanks and "Topic " make 13 characters, so substr(13) leaves just the number, such as
    // "12".
    EXPECT_EQ(h.row(2), "      body of " + std::string(c.title).substr(13)) << c.keys;
    EXPECT_EQ(h.row(3), "") << c.keys;
    EXPECT_EQ(attr(1, 7), h.ed.layout.highlight_colour) << c.keys;
    EXPECT_EQ(attr(2, 6), h.ed.layout.text_colour) << c.keys;
    EXPECT_EQ(h.ed.screen.cursor.row, Screen::Rows) << c.keys;  // below the screen
  }
}

TEST_F(HelpTest, AnyKeyAfterATopicBringsTheIndexBack) {
  // The x is used up by leaving the topic. Had it reached the number field as well, it would have
  // beeped.
  ASSERT_TRUE(help("12<Enter>x"));
  EXPECT_EQ(h.row(1), "");
  EXPECT_EQ(h.row(2), "        Help index");
  EXPECT_EQ(field(), "");
  EXPECT_EQ(h.ed.screen.cursor.col, HelpNumberColumn);
  EXPECT_EQ(beeps(), 0);
}

TEST_F(HelpTest, LeavingGivesBackTheDocumentScreenAsItWas) {
  const Screen before = h.ed.screen;
  const std::string chain = h.chain();
  // Enter leaves help when the field holds no topic: empty, emptied by the refused 15, or 0. The
  // last script goes through topic 3 back to the index, where Esc leaves even with a 7 typed.
  for (const char* keys : {"<Esc>", "<Enter>", "15<Enter>", "0<Enter>", "3<Enter><Esc>7<Esc>"}) {
    ASSERT_FALSE(help(keys)) << keys;
    EXPECT_EQ(first_difference(h.ed.screen, before), "") << keys;
    EXPECT_EQ(h.chain(), chain) << keys;
    EXPECT_TRUE(h.ed.EditLine.empty()) << keys;
  }
}

TEST_F(HelpTest, AltHAndF1OpenHelpFromTheDocument) {
  for (std::string key : {"<A-h>", "<F1>"}) {
    // Played from the document instead of through help(), so that the keys themselves are shown to
    // open help.
    h.run(key + "5<Enter>");
    EXPECT_EQ(h.row(1), "       Topic 5") << key;
  }
}

TEST_F(HelpTest, APageEndsAtTheNextMarkOrTheLastRow) {
  std::map<int, std::string> topics = every_topic();
  // The second mark lies inside topic 5's own page, well before the next offset, so the mark alone
  // has to end the display.
  topics[5] = "{Short\nshown\n{Other\nnot shown\n";
  std::string lines;
  for (int i = 1; i <= 30; ++i) lines += "line " + std::to_string(i) + "\n";
  topics[14] = "{Long\n" + lines;
  dir.write("qx.hlp", help_file(topics));

  ASSERT_TRUE(help("5<Enter>"));
  EXPECT_EQ(h.row(2), "      shown");
  EXPECT_EQ(h.row(3), "");
  EXPECT_EQ(h.row(4), "");

  ASSERT_TRUE(help("14<Enter>"));
  EXPECT_EQ(h.row(1), "       Long");
  EXPECT_EQ(h.row(24), "      line 23");  // no scrolling: lines 24 to 30 are not shown
}

TEST_F(HelpTest, AMissingOrUnreadableHelpFileIsReported) {
  struct Case {
    bool directory;
    const char* message;
  } cases[] = {{false, "Help file not found"}, {true, "Error in reading disk"}};
  const Screen before = h.ed.screen;
  for (const Case& c : cases) {
    // In the second round the file is already gone, which remove() accepts without an error. The
    // directory then takes its name, so that the name exists but can't be read as a file.
    std::filesystem::remove("qx.hlp");
    if (c.directory) dir.make_directory("qx.hlp");
    h.platform.clear_sounds();
    ASSERT_TRUE(help("")) << c.message;
    EXPECT_EQ(h.menu_row(1), std::string(10, ' ') + c.message);
    EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{{524, 2}}));
    // The cursor waits just after the message: for the 19 characters of "Help file not found" that
    // is column 2 + 10 + 19 = 31.
    EXPECT_EQ(h.ed.screen.cursor.col, 2 + 10 + static_cast<int>(std::string(c.message).size()));
    EXPECT_EQ(h.row(0), "         Dear reader,");  // the text is left alone

    ASSERT_FALSE(help("x")) << c.message;  // any key brings the menu back
    EXPECT_EQ(first_difference(h.ed.screen, before), "") << c.message;
  }
}

}  // namespace
}  // namespace quillora
