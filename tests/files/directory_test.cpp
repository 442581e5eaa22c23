/*
 * Drives the directory command with typed keys and checks what it leaves on the screen, on disk
 * and in the editor's memory pool. The fixture pairs a temporary directory with an editor that can
 * be replaced in mid-test while the files stay. When a run uses up its keys, the list or message
 * is still on the screen, to be read cell by cell; when the command returns by itself, the tests
 * look at what remains after it. The last two tests need no files: they check the table's sorting
 * and the shortening of large numbers.
 */
#include "files/directory.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "files/directory_table.hpp"
#include "files/directory_view.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

// One entry as the list shows it: name, size right-aligned to 9, date.
std::string entry(const std::string& name, int size, const std::string& date) {
  char text[64];
  // Name, size and gap take 12 + 9 + 3 = 24 columns, so a 14-character date makes an entry of 38.
  std::snprintf(text, sizeof text, "%-12s%9d   %s", name.c_str(), size, date.c_str());
  return text;
}

std::string row_of_two(const std::string& left, const std::string& right) {
  std::string row = left;
  // Padding to 39 puts the divider on column 39 and, after a blank, the right entry on column 41,
  // where bar() looks for it. resize counts bytes, so the left text must be plain ASCII.
  row.resize(39, ' ');
  return row + "│ " + right;
}

struct DirectoryTest : ::testing::Test {
  DirectoryTest() { restart(); }

  // A fresh editor, as after start-up.
  void restart(std::size_t pool_bytes = 1 << 20) {
    // emplace destroys the old editor before it builds the new one; files already written to dir
    // stay.
    h.emplace(pool_bytes);
    h->start_editing();
  }

  // Runs the command until the keys are used up (the list still shown).
  void run_until_keys_end(const std::string& keys) {
    h->keys(keys);
    // RunEnded comes when the command wants a key and none is left. A command that returns by
    // itself fails here.
    EXPECT_THROW(directory_command(h->ed), RunEnded);
  }
  // The row and the left column (0 or 41) of the selection bar.
  std::pair<int, int> bar() const {
    // Looks only at the first cell of each entry, left before right; {-1, -1} means that no list
    // row has the bar.
    for (int row = FirstListRow; row <= LastListRow; ++row) {
      for (int col : {0, 41}) {
        if (h->ed.screen.at(row, col).attr == ReverseVideo) return {row, col};
      }
    }
    return {-1, -1};
  }
  // Screen bytes, without trailing blanks.
  std::string cells(int row, int col, int count) const {
    std::string out;
    for (int c = col; c < col + count && c < 80; ++c) out += char(h->ed.screen.at(row, c).ch);
    // On an all-blank stretch find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return out.substr(0, out.find_last_not_of(' ') + 1);
  }
  std::string selected_name() const {
    auto [row, col] = bar();
    // Without a bar the name is empty, which keeps cells() from reading row -1.
    std::string name = row < 0 ? "" : cells(row, col, 12);
    return name.substr(0, name.find(' '));
  }
  // Files n00 .. n(count-1), each of size 1.
  void make_files(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      // Two digits make byte order match number order up to n99; from n100 on, names sort in
      // between, as n100 before n11.
      std::snprintf(name, sizeof name, "n%02d", i);
      dir.write(name, "x");
    }
  }

  // Declared before h, so it is built first and destroyed last: the directory outlives the
  // editors.
  TempDir dir;
  std::optional<Harness> h;
};

TEST_F(DirectoryTest, ListsSortedFilesUnderTheBand) {
  dir.write("b.txt", "12345");
  dir.write("A.TXT", "");
  dir.write("c.doc", "1234567890");
  dir.write("a_very_long_filename.txt", "x");
  dir.write(".hidden", "");
  dir.make_directory("folder");
  for (const char* name : {"b.txt", "A.TXT", "c.doc", "a_very_long_filename.txt"}) {
    dir.set_mtime(name, 1991, 7, 14, 13, 45);
  }
  dir.set_mtime("c.doc", 2024, 1, 5, 9, 30);
  run_until_keys_end("<Enter>");

  EXPECT_EQ(h->row(0), " 1/ 1/90 - 09:00:00           Directory *.*");
  // rfind from position 0 asks only whether the row begins with this text.
  EXPECT_EQ(h->row(1).rfind("Free memory: " + std::to_string(h->ed.doc.pool.free_bytes()), 0), 0u);
  // The amount of free disk space varies from machine to machine, so only its label is checked.
  EXPECT_EQ(h->row(1).substr(54, 17), "Free Disk Space: ");
  EXPECT_EQ(h->row(2),
            "Filename.Ext    Size      Date   Time    Filename.Ext    Size      Date   Time");
  EXPECT_EQ(h->row(3), "");
  EXPECT_EQ(h->row(4), row_of_two(entry("A.TXT", 0, "07/14/91 13:45"),
                                  entry("a_very_~.txt", 1, "07/14/91 13:45")));
  EXPECT_EQ(h->row(5),
            row_of_two(entry("b.txt", 5, "07/14/91 13:45"), entry("c.doc", 10, "01/05/124 09:30")));
  EXPECT_EQ(h->row(6), "");
  for (int col : {0, 79}) EXPECT_EQ(h->ed.screen.at(2, col).attr, ReverseVideo);
  // The bar covers columns up to 36, while the entry's 38 characters run to column 37.
  EXPECT_EQ(h->ed.screen.at(4, 36).attr, ReverseVideo);
  EXPECT_EQ(h->ed.screen.at(4, 37).attr, h->ed.layout.text_colour);
  EXPECT_EQ(h->menu_row(1), "          Directory Action:   1 Load    2 Delete");
  // The "1" is at 10 + 17 + 3 = 30 in the menu text, which starts on screen column 2; the blank
  // after it is not highlighted.
  EXPECT_EQ(h->ed.screen.at(22, 2 + 30).attr, h->ed.layout.highlight_colour);
  EXPECT_EQ(h->ed.screen.at(22, 2 + 31).attr, h->ed.layout.text_colour);
  EXPECT_FALSE(h->ed.screen.cursor.visible);
}

TEST_F(DirectoryTest, TheBarMovesAndTheListScrolls) {
  // Rows 4 to 19 hold 16 x 2 = 32 entries, so the 33rd file, n32, is the one that needs scrolling.
  make_files(33);
  struct Case {
    const char* keys;
    const char* selected;
    std::pair<int, int> bar;
  } cases[] = {
      {"<Right>", "n01", {4, 41}},
      {"<Right><Right>", "n02", {5, 0}},
      {"<Left>", "n00", {4, 0}},
      {"<Down><Down><Up>", "n02", {5, 0}},
      {"<Up>", "n00", {4, 0}},
      {"<End>", "n30", {19, 0}},
      {"<Right><PgDn>", "n31", {19, 41}},
      // Down from the last row scrolls the list and shows the 33rd file.
      {"<End><Down>", "n32", {19, 0}},
      {"<End><Right><Right>", "n32", {19, 0}},
      {"<End><Down><Right>", "n32", {19, 0}},
      {"<End><Down><Home><Up>", "n00", {4, 0}},
      // Home from row 10, right column: row 4, right column.
      {"<Right><Down><Down><Down><Down><Down><Down><Home>", "n01", {4, 41}},
  };
  for (const Case& c : cases) {
    restart();
    run_until_keys_end(std::string("<Enter>") + c.keys);
    EXPECT_EQ(selected_name(), c.selected) << c.keys;
    EXPECT_EQ(bar(), c.bar) << c.keys;
  }
}

TEST_F(DirectoryTest, ScrollingDrawsTheRowThatComesIntoView) {
  make_files(33);
  run_until_keys_end("<Enter><End><Down>");
  EXPECT_EQ(cells(4, 0, 3), "n02");
  EXPECT_EQ(cells(4, 41, 3), "n03");
  EXPECT_EQ(cells(19, 0, 3), "n32");
  EXPECT_EQ(cells(19, 39, 41), "");                          // no right entry, no divider
  // Scrolling by one row moved n30, which had the bar on row 19, up to row 18.
  EXPECT_EQ(h->ed.screen.at(18, 0).attr, h->ed.layout.text_colour);  // the old bar is gone
}

TEST_F(DirectoryTest, PagesAndTheLastEntry) {
  // Pages begin at n00, n32 and n64. In the last case n69 is in the right column, the first Home
  // goes to n65 and the second a page back, to 65 - 32 = n33.
  make_files(70);
  struct Case {
    const char* keys;
    const char* selected;
  } cases[] = {
      {"<End><PgDn>", "n62"},
      {"<End><PgDn><PgUp>", "n32"},
      {"<End><PgDn><PgUp><PgUp>", "n00"},
      {"<End><PgDn><End><PgDn>", "n69"},  // the list ends sooner
      {"<End><PgDn><End><PgDn><Home><Home>", "n33"},
  };
  for (const Case& c : cases) {
    restart();
    run_until_keys_end(std::string("<Enter>") + c.keys);
    EXPECT_EQ(selected_name(), c.selected) << c.keys;
  }
}

TEST_F(DirectoryTest, EndStopsOnTheLastEntry) {
  make_files(7);
  run_until_keys_end("<Enter><Right><End>");
  EXPECT_EQ(selected_name(), "n06");
  // n06 is on row 4 + 6 / 2 = 7 with nothing to its right, so the bar leaves the right column.
  EXPECT_EQ(bar(), (std::pair<int, int>{7, 0}));
}

// With the last entry beside the bar on row 19 there is no next page: the
// bar goes to that entry.
TEST_F(DirectoryTest, NoEmptyPageAfterAFullOne) {
  make_files(64);
  run_until_keys_end("<Enter><End><PgDn><PgDn>");
  EXPECT_EQ(selected_name(), "n63");
  EXPECT_EQ(bar(), (std::pair<int, int>{19, 41}));
  EXPECT_EQ(cells(4, 0, 3), "n32");
}

TEST_F(DirectoryTest, AtMost256FilesAreListed) {
  make_files(300);
  std::string keys = "<Enter>";
  // 256 entries are 8 pages, so 12 rounds are more than enough. With all 300 listed, the last page
  // would end on row 9 instead of 19.
  for (int i = 0; i < 12; ++i) keys += "<End><PgDn>";
  run_until_keys_end(keys);
  // The last page of 256 entries is full: its last entry closes row 19.
  EXPECT_EQ(bar(), (std::pair<int, int>{19, 41}));
}

TEST_F(DirectoryTest, OneLoadsTheSelectedFileWithItsDirectory) {
  dir.make_directory("Sub");
  dir.write("Sub/one.txt", "first\n");
  dir.write("Sub/a_very_long_filename.txt", "second\n");
  auto free_before = h->ed.doc.pool.free_bytes();
  h->keys("SUB\\*.TXT<Enter><Right>1");
  directory_command(h->ed);
  EXPECT_EQ(h->chain(), "first [ret]");
  EXPECT_EQ(h->ed.DocumentName.str(), "SUB\\one.txt");
  // An element costs 12 bytes plus its text: 6 for "first" with its NUL, 2 for the break. Any
  // table memory not given back would show up here.
  EXPECT_EQ(h->ed.doc.pool.free_bytes(), free_before - (12 + 6) - (12 + 2));

  h->keys("SUB\\*.TXT<Enter>1");
  directory_command(h->ed);
  // The list shows this name shortened to 12 characters, but the load must use the full one.
  EXPECT_EQ(h->ed.DocumentName.str(), "SUB\\a_very_long_filename.txt");

  // The default pattern puts no directory before the name (the sanitizer
  // build checks that the empty one is never copied from).
  dir.write("top.txt", "third\n");
  h->keys("*.*<Enter>1");
  directory_command(h->ed);
  EXPECT_EQ(h->ed.DocumentName.str(), "top.txt");
}

TEST_F(DirectoryTest, TwoDeletesAfterTheQuestion) {
  dir.write("keep.txt", "k");
  dir.write("lose.txt", "l");
  // q is no answer, so the question still stands when the keys end.
  run_until_keys_end("<Enter><Right>2q");
  EXPECT_EQ(h->menu_row(2), "          Are you sure you want to delete this file (Y/N)?  N");

  restart();
  // n and Esc both refuse, the latter on keep.txt; x is passed over and y deletes lose.txt.
  run_until_keys_end("<Enter><Right>2n<Left>2<Esc><Right>2xy");
  EXPECT_TRUE(dir.exists("keep.txt"));
  EXPECT_FALSE(dir.exists("lose.txt"));
  // The deleted file keeps its place with size 0 and no date. The cut at 12 + 9 = 21 drops the
  // blanks that cells() trims as well.
  EXPECT_EQ(cells(4, 41, 39), entry("lose.txt", 0, "").substr(0, 21));
  EXPECT_EQ(bar(), (std::pair<int, int>{4, 41}));
  EXPECT_EQ(h->menu_row(2), "");
}

TEST_F(DirectoryTest, LeavingGivesTheListBack) {
  make_files(40);
  auto free_before = h->ed.doc.pool.free_bytes();
  h->keys("<Enter><Down><Esc>");
  directory_command(h->ed);
  EXPECT_EQ(h->ed.doc.pool.free_bytes(), free_before);
  EXPECT_TRUE(h->ed.screen.cursor.visible);
  EXPECT_NE(h->menu_row(0).find("MAIN MENU:"), std::string::npos);
  EXPECT_EQ(h->row(4), "");
}

TEST_F(DirectoryTest, NoMatch) {
  run_until_keys_end("*.XYZ<Enter>");
  EXPECT_EQ(h->row(5), "          NO MATCH ON DIRECTORY NAME");
  EXPECT_EQ(h->ed.DirectoryPattern.str(), "*.XYZ");

  restart();
  // Esc at the pattern prompt leaves before anything of the list is drawn.
  h->keys("<Esc>");
  directory_command(h->ed);
  EXPECT_EQ(h->row(0), "");
}

TEST_F(DirectoryTest, NotEnoughMemoryForTheTable) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) dir.write(name, "");
  // The document, then room for two entries (33 bytes each), then for the
  // entries but not all their date texts (15 bytes each).
  for (std::size_t pool : {26 + 2 * 33 + 10, 26 + 3 * 33 + 2 * 15 + 5}) {
    // Three files need 26 + 99 = 125 bytes for the entries and 45 more for the dates; the pools
    // have 102 and 160.
    restart(pool);
    run_until_keys_end("<Enter>");
    EXPECT_EQ(h->menu_row(1), "          ERROR...not enough memory to set up directory table");

    restart(pool);
    auto free_before = h->ed.doc.pool.free_bytes();
    // The space answers the message, after which the command returns with the partly built table
    // freed.
    h->keys("<Enter><Space>");
    directory_command(h->ed);
    EXPECT_EQ(h->ed.doc.pool.free_bytes(), free_before);
    EXPECT_EQ(h->platform.sounds(), std::vector<Sound>{Sound{}});
  }
}

// Whatever order the file system lists the files in: here the reverse one.
TEST(DirectoryTable, SortsByNameByteByByte) {
  // The editor must outlive the table, which takes its memory from the editor's pool.
  Harness h;
  DirectoryTable table(h.ed);
  for (const char* name : {"c.txt", "b.txt", "a.txt", "B.TXT", "A.TXT", "!BLOCK.TXT"}) {
    FoundFile file;
    file.name = file.full_name = name;
    ASSERT_TRUE(table.add(file));
  }
  table.sort_by_name();
  std::vector<std::string> names;
  for (int i = 0; i < table.size(); ++i) names.emplace_back(table.name(i));
  EXPECT_EQ(names, (std::vector<std::string>{"!BLOCK.TXT", "A.TXT", "B.TXT", "a.txt", "b.txt",
                                             "c.txt"}));
}

TEST(DirectoryNumbers, LargeNumbersFitNineColumns) {
  EXPECT_EQ(nine_columns(999999999), "999999999");
  // One digit too many for nine columns: 1000000000 / 1024 is 976562.5, cut to whole K. The next
  // number would still be too wide in K, so it goes to M.
  EXPECT_EQ(nine_columns(1000000000), "976562K");
  EXPECT_EQ(nine_columns(5000000000000ull), "4768371M");
}

}  // namespace
}  // namespace quillora
