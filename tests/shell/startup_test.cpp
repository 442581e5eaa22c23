#include "shell/startup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/key_script.hpp"
#include "platform/screen_dump.hpp"
#include "shell/opening.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

namespace fs = std::filesystem;

// Runs a test inside a fresh temporary directory.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("quillora-startup-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  fs::path old_, dir_;
};

using ColourFile = InTempDir;

TEST_F(ColourFile, FirstLineSetsTextBorderAndHighlight) {
  struct Case {
    const char* file;  // nullptr: no file
    bool colour;
    int text, border, highlight;
  };
  const Case cases[] = {
      {nullptr, true, 3, 3, 4},
      {"7,1,6\n", true, 7, 1, 6},
      {"7 1 6\r\nignored\n", true, 7, 1, 6},
      {"0 1 0\n", true, 8, 1, 8},    // zero gives 8
      {"5\n", true, 5, 0, 8},        // missing positions
      {"", true, 8, 0, 8},           // an empty file
      {"x y z\n", true, 8, 0, 8},    // letters are no colours
      {"? : ?\n", true, 15, 10, 15}, // the characters after "9" are colours 10 to 15
      {"7,1,6\n", false, 2, 0, 10},  // monochrome ignores the file
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "COLOR.FIL");
    if (c.file) write("COLOR.FIL", c.file);
    test::Harness h(1 << 16, c.colour);
    EXPECT_EQ(h.ed.layout.text_colour, c.text) << (c.file ? c.file : "none");
    EXPECT_EQ(h.ed.layout.highlight_colour, c.highlight) << (c.file ? c.file : "none");
    if (c.colour) {
      EXPECT_EQ(h.ed.screen.border, c.border) << (c.file ? c.file : "none");
    }
    EXPECT_EQ(h.platform.video_mode(), c.colour ? 3 : 7);
  }
}

// A whole run over the headless front end, as `quillora --headless` does it.
struct WholeRun {
  explicit WholeRun(const std::string& keys, const std::string& tail = "")
      : session(platform, disk, 1 << 20) {
    std::string error;
    platform.play_script(*parse_key_script(keys, error));
    try {
      run_program(session, tail);
    } catch (const RunEnded&) {
    }
  }
  std::string dump() { return screen_dump(platform.screen(), platform.sounds(), false); }
  HeadlessPlatform platform;
  Disk disk;
  Session session;
  Editor& ed = session.ed;
};

std::string headless_run(const std::string& keys) { return WholeRun(keys).dump(); }

// The rows of a screen dump: the 25 screen rows, then the cursor and the sounds.
std::vector<std::string> rows_of(const std::string& dump) {
  std::vector<std::string> rows;
  for (std::size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(dump.substr(at, end - at));
  }
  return rows;
}

bool holds(const std::string& row, const std::string& text) {
  return row.find(text) != std::string::npos;
}

using HeadlessRun = InTempDir;

TEST_F(HeadlessRun, EmptyScriptDumpsTheTitleScreen) {
  std::vector<std::string> rows = rows_of(headless_run(""));
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(rows[4], "                     ╔═══════════════════════════════════╗");
  EXPECT_EQ(rows[7], "                     ║             Quillora              ║");
  EXPECT_EQ(rows[9], "                     ║            Version 1.0            ║");
  EXPECT_EQ(rows[11], "                     ║  A User Supported Word Processor  ║");
  EXPECT_EQ(rows[12], "                     ╚═══════════════════════════════════╝");
  EXPECT_EQ(rows[21],
            "     HELP:  Select an option from the main menu by holding the ALT key down");
  EXPECT_EQ(rows[22],
            "            and typing the first letter of the word.  Press ESC to return to");
  EXPECT_EQ(rows[23], "            the main menu from any of the submenus.");
  EXPECT_EQ(rows[24], "                             PRESS ANY KEY TO START");
  EXPECT_EQ(rows[25], "cursor 25 0 off");
  EXPECT_EQ(rows[26], "sounds:");
}

TEST_F(HeadlessRun, TitleGrowsInThreeStepsOfSevenTicks) {
  HeadlessPlatform platform;
  Disk disk;
  Editor ed(platform, disk, 1 << 16);
  choose_colours(ed);
  show_title_screen(ed);
  EXPECT_EQ(platform.ticks(), 4 * 7);
}

TEST_F(HeadlessRun, OneKeyGivesTheEditingScreen) {
  std::string dump = headless_run("x");
  EXPECT_NE(dump.find(" ║  MAIN MENU:   Help   Block"), std::string::npos);
  EXPECT_NE(dump.find("Page 1  Line 1  Col 10   ║"), std::string::npos);
  EXPECT_NE(dump.find("cursor 0 9 on"), std::string::npos);
  EXPECT_EQ(dump.find("PRESS ANY KEY"), std::string::npos);
}

TEST_F(HeadlessRun, AltQOnAnEmptyDocumentEndsWithAClearScreen) {
  std::string dump = headless_run("x<A-q>");
  EXPECT_EQ(dump.substr(0, 25), std::string(25, '\n'));
}

// A name from the command line reaches the disk exactly as given: the
// file of that name is loaded and saved again, and no other file is made.
TEST(CommandLineName, LoadsAndSavesTheFileOfExactlyThatName) {
  const std::string names[] = {
      std::string(100, 'n') + ".txt",  // longer than the prompts take
      "\xC3\xA9t\xC3\xA9.txt",           // UTF-8
      "euro-\xE2\x82\xAC.txt",          // a character that code page 437 lacks
      "\xE9t\xE9.txt",                   // bytes that are no UTF-8
      "a\\b.txt",                      // no directory
  };
  for (const std::string& name : names) {
    test::TempDir dir;
    dir.write(name, "old\r\n");
    WholeRun run("X<A-s><Enter>y", " " + name);
    EXPECT_EQ(dir.read(name), "Xold\r\n") << name;
    EXPECT_EQ(dir.names(), std::vector<std::string>{name}) << name;
  }
}

// The prompts show the name in code page 437, by its end when it is longer
// than they take; the whole name stays the document's.
TEST(CommandLineName, ThePromptsShowItsEndWhenItIsLong) {
  const std::string long_name = std::string(300, 'n') + "-end.txt";
  struct Case {
    std::string name, shown;
  } cases[] = {
      {"\xC3\xA9t\xC3\xA9.txt", "\xC3\xA9t\xC3\xA9.txt"},
      {"euro-\xE2\x82\xAC.txt", "euro-?.txt"},
      {long_name, "..." + long_name.substr(long_name.size() - 42)},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    WholeRun run("<A-s>", " " + c.name);
    EXPECT_EQ(run.ed.given_file.path, c.name);
    EXPECT_TRUE(holds(rows_of(run.dump())[22], "  File to be saved:  " + c.shown + " "))
        << rows_of(run.dump())[22];
  }
}

// As other editors do: a name that nothing is there by is the new
// document's. "New file" stands in the menu area until the first key, which
// then does what it always does.
TEST(CommandLineName, AMissingFileStartsANewDocumentOfThatName) {
  test::TempDir dir;
  const std::string name = "new-\xE2\x82\xAC.txt";
  std::vector<std::string> rows = rows_of(WholeRun("", " " + name).dump());
  EXPECT_EQ(rows[21], " ║" + std::string(76, ' ') + "║");
  EXPECT_TRUE(holds(rows[22], " ║  New file   ")) << rows[22];
  EXPECT_TRUE(holds(rows[23], "Page 1  Line 1  Col 10")) << rows[23];
  EXPECT_EQ(rows[25], "cursor 0 9 on");

  WholeRun load("<A-l>", " " + name);
  EXPECT_TRUE(holds(rows_of(load.dump())[22], "File to be loaded:")) << load.dump();

  WholeRun typed("Hi<A-s><Enter>", " " + name);
  rows = rows_of(typed.dump());
  EXPECT_EQ(rows[0], "         Hi");
  EXPECT_TRUE(holds(rows[21], "MAIN MENU:")) << rows[21];
  EXPECT_EQ(dir.names(), std::vector<std::string>{name});
  EXPECT_EQ(dir.read(name).value_or("").substr(0, 2), "Hi");
}

// Rescue files beside the document (the emergency save's NAME.save,
// NAME.save.1 ...): the newest written after the file is named, with the
// date and time it was written.
TEST(RescueNotice, NamesTheNewestRescueFileWrittenAfterTheFile) {
  struct Written {
    const char* name;
    int day;  // of March 2026, at 09:41
  };
  struct Case {
    std::vector<Written> files;
    const char* notice;  // nullptr: the main menu stays
  } cases[] = {
      {{{"doc.txt", 10}, {"doc.txt.save", 14}},
       "Unsaved work from 2026-03-14 09:41 is in doc.txt.save: Alt-L loads it"},
      {{{"doc.txt", 10}, {"doc.txt.save", 9}}, nullptr},
      {{{"doc.txt", 10}, {"doc.txt.save", 10}}, nullptr},
      {{{"doc.txt", 10},
        {"doc.txt.save", 9},
        {"doc.txt.save.1", 12},
        {"doc.txt.save.3", 15},
        {"doc.txt.save.5", 11}},
       "Unsaved work from 2026-03-15 09:41 is in doc.txt.save.3: Alt-L loads it"},
      // No file: any rescue file holds later work (and no "New file").
      {{{"doc.txt.save.2", 3}},
       "Unsaved work from 2026-03-03 09:41 is in doc.txt.save.2: Alt-L loads it"},
      {{{"doc.txt", 10}, {"other.txt.save", 14}, {"doc.save", 14}}, nullptr},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    for (const Written& file : c.files) {
      dir.write(file.name, std::string(file.name) + "\n");
      dir.set_mtime(file.name, 2026, 3, file.day, 9, 41);
    }
    std::vector<std::string> rows = rows_of(WholeRun("", " doc.txt").dump());
    std::string where = c.files.back().name;
    if (c.notice) {
      EXPECT_TRUE(holds(rows[22], std::string(" ║  ") + c.notice + "   ")) << where << ": " << rows[22];
    } else {
      EXPECT_TRUE(holds(rows[21], "MAIN MENU:")) << where << ": " << rows[21];
    }
  }
}

TEST(RescueNotice, FitsTheMenuAreaWhenTheNameIsLong) {
  DateTime written{2026, 3, 14, 9, 41, 0};
  std::string name = std::string(60, 'n') + ".txt.save.12";
  std::string notice = rescue_notice({HostPath{"/home/ann/" + name}, FileTime{0, 0, written}}, 74);
  EXPECT_EQ(notice, "Unsaved work from 2026-03-14 09:41 is in ...nn.txt.save.12: Alt-L loads it");
  EXPECT_EQ(notice.size(), 74u);
  EXPECT_EQ(rescue_notice({HostPath{"/home/ann/a.save"}, FileTime{0, 0, written}}, 74),
            "Unsaved work from 2026-03-14 09:41 is in a.save: Alt-L loads it");
}

// Alt-L at the notice puts the rescued text in place of the file's; the
// document keeps its name and is changed. Any other key goes on with the
// file as it was saved, and does what it always does.
TEST(RescueNotice, AltLLoadsTheRescueFileInPlaceOfTheText) {
  test::TempDir dir;
  dir.write("doc.txt", "as saved\r\n");
  dir.write("doc.txt.save", "later work\r\n");
  dir.set_mtime("doc.txt", 2026, 3, 10, 9, 41);
  dir.set_mtime("doc.txt.save", 2026, 3, 14, 9, 41);

  WholeRun rescued("<A-l>", " doc.txt");
  std::vector<std::string> rows = rows_of(rescued.dump());
  EXPECT_EQ(rows[0], "         later work");
  EXPECT_EQ(rows[1], "");
  EXPECT_TRUE(holds(rows[21], "MAIN MENU:")) << rows[21];
  EXPECT_TRUE(rescued.ed.doc.changed);

  WholeRun other("X", " doc.txt");
  rows = rows_of(other.dump());
  EXPECT_EQ(rows[0], "         Xas saved");
  EXPECT_TRUE(holds(rows[21], "MAIN MENU:")) << rows[21];

  WholeRun saved("<A-l><A-s><Enter>y", " doc.txt");
  EXPECT_EQ(dir.read("doc.txt"), "later work\r\n");
  EXPECT_EQ(dir.read("doc.txt.save"), "later work\r\n");
}

}  // namespace
}  // namespace quillora
