#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "support/file_size_limit.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::FileSizeLimit;
using test::Harness;
using test::TempDir;
using Names = std::vector<std::string>;

// A document of two lines, as saved: "one two" and "three".
constexpr const char* Picture = "one [_] two [ret] three";
constexpr const char* Saved = "one two\r\nthree\r\n";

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

// A write that fails leaves the old file as it was, and no temporary file,
// already while the message waits for its key.
TEST_F(SaveTest, AFailedWriteLeavesTheOldFileUntouchedBeforeTheMessage) {
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "word [_] ";
  h.load_chain(big + "end");
  dir.write("NOTES.TXT", "old");
  {
    FileSizeLimit limit(1000);
    h.ed.DocumentName.assign("NOTES.TXT");
    h.keys("<Enter>y");
    EXPECT_THROW(save_file(h.ed), RunEnded);  // waiting at the message
  }
  EXPECT_EQ(h.menu_row(1), "          ERROR in saving...press any key to continue");
  EXPECT_EQ(dir.read("NOTES.TXT"), "old");
  EXPECT_EQ(dir.names(), Names{"NOTES.TXT"});
}

TEST_F(SaveTest, NoBackupIsMadeAndAnOwnBackupIsLeftAlone) {
  dir.write("NOTES.TXT", "old");
  dir.write("NOTES.bak", "the user's own");
  save("NOTES.TXT", "<Enter>y");
  EXPECT_EQ(dir.read("NOTES.TXT"), Saved);
  EXPECT_EQ(dir.read("NOTES.bak"), "the user's own");
  EXPECT_EQ(dir.names(), (Names{"NOTES.TXT", "NOTES.bak"}));
}

TEST_F(SaveTest, PermissionsOwnerAndGroupAreKept) {
  dir.write("NOTES", "old");
  std::string path = dir.path() + "/NOTES";
  chmod(path.c_str(), 0640);
  struct stat before;
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // Root can give the file away: then the owner and group are not the
  // ones a new file would get.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
  }
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  save("NOTES", "<Enter>y");
  EXPECT_EQ(dir.read("NOTES"), Saved);
  struct stat after;
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST_F(SaveTest, ALinkKeepsPointingAtTheFileItNames) {
  dir.make_directory("real");
  dir.write("real/target.txt", "old");
  ASSERT_EQ(symlink("real/target.txt", (dir.path() + "/link.txt").c_str()), 0);
  ASSERT_EQ(symlink("real/new.txt", (dir.path() + "/dangling.txt").c_str()), 0);
  save("LINK.TXT", "<Enter>y");
  save("DANGLING.TXT", "<Enter>");
  struct stat st;
  ASSERT_EQ(lstat((dir.path() + "/link.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(lstat((dir.path() + "/dangling.txt").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(dir.read("real/target.txt"), Saved);
  EXPECT_EQ(dir.read("real/new.txt"), Saved);
  EXPECT_EQ(dir.names(), (Names{"dangling.txt", "link.txt", "real"}));
}

// While it lives, the process acts as a user without special rights (root
// may write any file).
struct AsOrdinaryUser {
  AsOrdinaryUser() {
    if (geteuid() == 0) changed = seteuid(65534) == 0;
  }
  ~AsOrdinaryUser() {
    if (changed && seteuid(0) != 0) std::abort();
  }
  bool changed = false;
};

TEST_F(SaveTest, AFileTheUserMayNotWriteIsNotWritten) {
  dir.write("READONLY.TXT", "old");
  chmod(dir.path().c_str(), 0777);  // the directory would allow a new file
  chmod((dir.path() + "/READONLY.TXT").c_str(), 0444);
  {
    AsOrdinaryUser user;
    h.ed.DocumentName.assign("READONLY.TXT");
    h.keys("<Enter>");
    EXPECT_THROW(save_file(h.ed), RunEnded);  // waiting at the message
  }
  EXPECT_EQ(h.menu_row(1), "          ERROR...could not save.  ESC to cancel, ENTER to try again");
  EXPECT_EQ(dir.read("READONLY.TXT"), "old");
  EXPECT_EQ(dir.names(), Names{"READONLY.TXT"});
}

// A load cut short by the pool's end leaves a document that holds only
// part of its file: saving over that file says so before it asks.
TEST(SaveIncomplete, ReplacingTheFileAPartCameFromWarns) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes += "word" + std::to_string(i) + "\r\n";
  dir.write("NOTES.TXT", bytes);
  dir.write("OTHER.TXT", "other");
  Harness h(2000);
  h.start_editing();
  h.ed.DocumentName.assign("NOTES.TXT");
  h.keys("<Space>");  // the store's out-of-memory message
  load_file(h.ed, LoadMode::StartUp);

  h.keys("<Enter><Esc>");
  save_file(h.ed);
  EXPECT_EQ(h.menu_row(0),
            "          Only part of this file was loaded; replacing it loses the rest.");
  EXPECT_EQ(h.menu_row(1), "          Replace NOTES.TXT (Y/N)  N");
  EXPECT_EQ(dir.read("NOTES.TXT"), bytes);

  // Another file gets the plain question.
  h.ed.DocumentName.assign("OTHER.TXT");
  h.keys("<Enter><Esc>");
  save_file(h.ed);
  EXPECT_EQ(h.menu_row(0), "");
  EXPECT_EQ(h.menu_row(1), "          Replace OTHER.TXT (Y/N)  N");
}

}  // namespace
}  // namespace quillora
