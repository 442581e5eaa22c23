#include "shell/startup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/key_script.hpp"
#include "platform/screen_dump.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"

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
    EXPECT_EQ(h.ed.TextColour, c.text) << (c.file ? c.file : "none");
    EXPECT_EQ(h.ed.HighlightColour, c.highlight) << (c.file ? c.file : "none");
    if (c.colour) {
      EXPECT_EQ(h.ed.screen.border, c.border) << (c.file ? c.file : "none");
    }
    EXPECT_EQ(h.platform.video_mode(), c.colour ? 3 : 7);
  }
}

// A whole run over the headless front end, as `quillora --headless` does it.
struct WholeRun {
  explicit WholeRun(const std::string& keys, const std::string& tail = "") : ed(platform, disk, 1 << 20) {
    std::string error;
    platform.play_script(*parse_key_script(keys, error));
    try {
      run_program(ed, tail);
    } catch (const RunEnded&) {
    }
  }
  std::string dump() { return screen_dump(platform.screen(), platform.sounds(), false); }
  HeadlessPlatform platform;
  Disk disk;
  Editor ed;
};

std::string headless_run(const std::string& keys) { return WholeRun(keys).dump(); }

using HeadlessRun = InTempDir;

TEST_F(HeadlessRun, EmptyScriptDumpsTheTitleScreen) {
  std::string dump = headless_run("");
  std::vector<std::string> rows;
  for (std::size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(dump.substr(at, end - at));
  }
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

TEST_F(HeadlessRun, LongCommandTailIsBoundedByTheNameField) {
  WholeRun run("", " " + std::string(300, 'n'));
  EXPECT_EQ(run.ed.DocumentName.str(), std::string(67, 'n'));
}

}  // namespace
}  // namespace quillora
