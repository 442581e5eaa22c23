#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <string>

#include "files/save_file.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;
using Names = std::vector<std::string>;

// A document of two lines, as saved: "one two" and "three".
constexpr const char* Picture = "one [_] two [ret] three";
constexpr const char* Saved = "one two\r\nthree\r\n";

// While it lives, writes past `bytes` fail (SIGXFSZ ignored): a limit
// that binds root too.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = bytes;
    handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
  }
  rlimit saved;
  void (*handler)(int);
};

struct SaveTest : ::testing::Test {
  SaveTest() {
    h.start_editing();
    h.load_chain(Picture);
  }
  void save(const char* name, const char* keys) {
    h.ed.DocumentName.assign(name);
    h.keys(keys);
    save_file(h.ed);
  }
  TempDir dir;
  Harness h;
};

TEST_F(SaveTest, ANewFileIsWrittenAndTheDocumentStaysAsItWas) {
  NodeRef cursor = h.ed.CurrentNode;
  save("NEW.TXT", "<Enter>");
  EXPECT_EQ(dir.read("NEW.TXT"), Saved);
  EXPECT_EQ(dir.names(), Names{"NEW.TXT"});
  EXPECT_EQ(h.chain(), Picture);
  EXPECT_EQ(h.ed.CurrentNode, cursor);
  EXPECT_EQ(h.menu_row(1), "          Saving...");
}

TEST_F(SaveTest, EnterOnAnEmptyNameSavesNothing) {
  save("", "<Enter>");
  EXPECT_TRUE(dir.names().empty());
}

TEST_F(SaveTest, ReplacingAsksFirstAndLeavesNoBackup) {
  dir.write("NOTES", "old");
  save("NOTES", "<Enter><Esc>");
  EXPECT_EQ(h.menu_row(1), "          Replace NOTES (Y/N)  N");
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 10 + 21);  // on the N
  EXPECT_EQ(dir.read("NOTES"), "old");

  save("NOTES", "<Enter>xY");
  EXPECT_EQ(dir.read("NOTES"), Saved);
  EXPECT_EQ(dir.names(), Names{"NOTES"});
}

TEST_F(SaveTest, NoToTheQuestionAsksForAnotherName) {
  dir.write("A.TXT", "old");
  save("A.TXT", "<Enter>nB.TXT<Enter>");
  EXPECT_EQ(dir.read("A.TXT"), "old");
  EXPECT_EQ(dir.read("B.TXT"), Saved);
  EXPECT_EQ(h.ed.DocumentName.str(), "B.TXT");

  save("A.TXT", "<Enter><Enter><Esc>");  // Enter is no; Esc at the next prompt
  EXPECT_EQ(dir.read("A.TXT"), "old");
}

TEST_F(SaveTest, AnExistingFileInAnotherCaseIsTheOneWritten) {
  dir.write("Letter.Txt", "old");
  chmod((dir.path() + "/Letter.Txt").c_str(), 0600);
  save("LETTER.TXT", "<Enter>y");
  EXPECT_EQ(dir.names(), Names{"Letter.Txt"});
  EXPECT_EQ(dir.read("Letter.Txt"), Saved);
  struct stat st;
  ASSERT_EQ(stat((dir.path() + "/Letter.Txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the old file's permissions
}

TEST_F(SaveTest, ADocumentNamedLikeItsBackupIsKept) {
  dir.write("OLD.BAK", "old");
  save("OLD.BAK", "<Enter>y");
  EXPECT_EQ(dir.names(), Names{"OLD.BAK"});
  EXPECT_EQ(dir.read("OLD.BAK"), Saved);
}

TEST_F(SaveTest, AFileThatCantBeOpenedCanBeRenamed) {
  dir.make_directory("folder");
  save("FOLDER", "<Enter><Esc>");
  EXPECT_EQ(h.menu_row(1).find("ERROR"), std::string::npos);  // the menu is back

  save("FOLDER", "<Enter><Enter>OTHER<Enter>");
  EXPECT_EQ(dir.read("OTHER"), Saved);
}

TEST_F(SaveTest, AFailedCreateIsReported) {
  dir.write("file", "x");
  h.ed.DocumentName.assign("FILE\\NEW.TXT");  // its directory is a file
  h.keys("<Enter>");
  EXPECT_THROW(save_file(h.ed), RunEnded);  // waiting at the message
  EXPECT_EQ(h.menu_row(1), "          ERROR in saving...press any key to continue");
  EXPECT_EQ(dir.names(), Names{"file"});
}

// The old file is back when the new one can't be completed.
TEST_F(SaveTest, AFailedWriteRestoresTheOldFile) {
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "word [_] ";
  h.load_chain(big + "end");
  dir.write("NOTES.TXT", "old");

  {
    FileSizeLimit limit(1000);
    save("NOTES.TXT", "<Enter>y<Space>");
  }

  EXPECT_EQ(dir.read("NOTES.TXT"), "old");
  EXPECT_EQ(dir.names(), Names{"NOTES.TXT"});
}

TEST_F(SaveTest, WithoutItsBackupTheOldFileIsNotWrittenOver) {
  dir.write("NOTES.TXT", "old");
  dir.make_directory("NOTES.bak/inside");  // the backup's name is taken
  save("NOTES.TXT", "<Enter>y<Space>");
  EXPECT_EQ(dir.read("NOTES.TXT"), "old");
  EXPECT_TRUE(dir.exists("NOTES.bak/inside"));
}

TEST_F(SaveTest, TheBackupNameUsesTheFileNamesFirstDot) {
  dir.make_directory("my.docs");
  dir.write("my.docs/report.v2.txt", "old");
  dir.write("my.docs/report.bak", "an older backup");
  {
    FileSizeLimit nothing_written(0);  // the backup is seen restored
    save("MY.DOCS\\REPORT.V2.TXT", "<Enter>y<Space>");
  }
  EXPECT_EQ(dir.read("my.docs/report.v2.txt"), "old");
  EXPECT_FALSE(dir.exists("my.docs/report.bak"));  // it was the backup's name
  EXPECT_FALSE(dir.exists("my.bak"));
}

}  // namespace
}  // namespace quillora
