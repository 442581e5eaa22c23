#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "support/file_size_limit.hpp"
#include "support/harness.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::FileSizeLimit;
using test::Harness;
using test::SmallDisk;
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
  NodeRef cursor = h.ed.cursor.node;
  save("NEW.TXT", "<Enter>");
  EXPECT_EQ(dir.read("NEW.TXT"), Saved);
  EXPECT_EQ(dir.names(), Names{"NEW.TXT"});
  EXPECT_EQ(h.chain(), Picture);
  EXPECT_EQ(h.ed.cursor.node, cursor);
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

// A load that was refused leaves the document without any of the file:
// saving over it warns as for a part, and the file is kept unless Y.
TEST(SaveIncomplete, ReplacingARefusedFileWarnsThatNoneOfItWasLoaded) {
  TempDir dir;
  std::string program("\x7f" "ELF\x02\x01\x01\0\0\0", 10);
  dir.write("ls-copy", program);
  Harness h;
  h.start_editing();
  h.ed.DocumentName.assign("LS-COPY");
  h.keys("<Esc>");  // at "ERROR...file holds NUL bytes"
  EXPECT_TRUE(load_file(h.ed, LoadMode::StartUp));

  h.keys("<Enter><Esc>");
  save_file(h.ed);
  EXPECT_EQ(h.menu_row(0), "          None of this file was loaded; replacing it loses all of it.");
  EXPECT_EQ(h.menu_row(1), "          Replace LS-COPY (Y/N)  N");
  EXPECT_EQ(dir.read("ls-copy"), program);

  h.keys("<Enter>y");
  save_file(h.ed);
  EXPECT_EQ(dir.read("ls-copy"), "");
}

timespec modified(const std::string& name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return {};
  return st.st_mtim;
}

void set_modified(const std::string& name, timespec when) {
  timespec times[2] = {{0, UTIME_OMIT}, when};
  ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
}

// A document loaded from notes.txt, which held `bytes`.
struct LoadedNotes {
  explicit LoadedNotes(const char* bytes) {
    dir.write("notes.txt", bytes);
    h.start_editing();
    h.ed.DocumentName.assign("NOTES.TXT");
    load_file(h.ed, LoadMode::StartUp);
  }
  TempDir dir;
  Harness h;
};

// Another program writes the file after it was loaded, or puts another in
// its place: saving over it says so before asking (N by default), so that
// its text is not lost unseen. Length, time to the nanosecond and the file
// itself are each enough to tell.
TEST(SaveChangedOnDisk, ReplacingAFileChangedSinceItWasLoadedWarns) {
  constexpr const char* Loaded = "the text\r\n";
  struct Case {
    const char* how;
    void (*change)(const TempDir& dir);
    const char* left;
  } cases[] = {
      {"rewritten longer", [](const TempDir& dir) { dir.write("notes.txt", "their text\r\n"); },
       "their text\r\n"},
      {"rewritten, same length, a nanosecond later",
       [](const TempDir& dir) {
         timespec then = modified("notes.txt");
         dir.write("notes.txt", "THE TEXT\r\n");
         set_modified("notes.txt", timespec{then.tv_sec + (then.tv_nsec + 1) / 1000000000,
                                            (then.tv_nsec + 1) % 1000000000});
       },
       "THE TEXT\r\n"},
      {"replaced by a file of the same length and time",
       [](const TempDir& dir) {
         dir.write("theirs.tmp", "THE TEXT\r\n");
         set_modified("theirs.tmp", modified("notes.txt"));
         ASSERT_EQ(rename("theirs.tmp", "notes.txt"), 0);
       },
       "THE TEXT\r\n"},
  };
  for (const Case& c : cases) {
    LoadedNotes notes(Loaded);
    TempDir& dir = notes.dir;
    Harness& h = notes.h;
    c.change(dir);

    h.keys("<Enter><Esc>");
    save_file(h.ed);
    EXPECT_EQ(h.menu_row(0),
              "          This file has changed on disk since it was loaded or saved.")
        << c.how;
    EXPECT_EQ(h.menu_row(1), "          Replace NOTES.TXT (Y/N)  N") << c.how;
    EXPECT_EQ(dir.read("notes.txt"), c.left) << c.how;

    h.keys("<Enter>y");  // the user's choice
    save_file(h.ed);
    EXPECT_EQ(dir.read("notes.txt"), Loaded) << c.how;
  }
}

// What the program writes itself is no change by another: after a save the
// file is known as it now stands, under the name it was saved to.
TEST(SaveChangedOnDisk, ASaveMakesTheFileTheDocumentsOwnAgain) {
  LoadedNotes notes("the text\r\n");
  TempDir& dir = notes.dir;
  Harness& h = notes.h;
  h.keys("<Enter>y");
  save_file(h.ed);
  h.keys("<Enter><Esc>");
  save_file(h.ed);
  EXPECT_EQ(h.menu_row(0), "");
  EXPECT_EQ(h.menu_row(1), "          Replace NOTES.TXT (Y/N)  N");

  h.ed.DocumentName.assign("COPY.TXT");
  h.keys("<Enter>");
  save_file(h.ed);
  dir.write("COPY.TXT", "theirs\r\n");
  h.keys("<Enter><Esc>");
  save_file(h.ed);
  EXPECT_EQ(h.menu_row(0), "          This file has changed on disk since it was loaded or saved.");
  EXPECT_EQ(dir.read("COPY.TXT"), "theirs\r\n");
}

ino_t inode_of(const std::string& name) {
  struct stat st;
  return stat(name.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A file with other names is written in place: every name sees the new
// text, and the file keeps its permissions.
TEST_F(SaveTest, AFileWithOtherNamesStaysOneFile) {
  dir.write("notes.txt", "old");
  ASSERT_EQ(link("notes.txt", "other.txt"), 0);
  chmod("notes.txt", 0640);
  ino_t inode = inode_of("notes.txt");
  save("NOTES.TXT", "<Enter>y");
  EXPECT_EQ(dir.read("notes.txt"), Saved);
  EXPECT_EQ(dir.read("other.txt"), Saved);
  EXPECT_EQ(inode_of("notes.txt"), inode);
  EXPECT_EQ(inode_of("other.txt"), inode);
  EXPECT_EQ(dir.names(), (Names{"notes.txt", "other.txt"}));
  struct stat st;
  ASSERT_EQ(stat("notes.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The disk fills up while a file with other names is written over: the
// file holds only part of the text, and the whole of it, written before
// the file was touched, stays beside it under the name shown.
TEST(SaveLinked, AWriteInPlaceThatFailsPartWayLeavesTheWholeTextBesideIt) {
  TempDir dir;
  dir.make_directory("small");
  SmallDisk disk(dir.path() + "/small", 64 * 1024);
  if (!disk.available()) GTEST_SKIP() << "mounting a small file system needs root";
  dir.write("small/notes.txt", "old\r\n");
  ASSERT_EQ(link("small/notes.txt", "small/other.txt"), 0);
  std::string picture;
  for (int i = 0; i < 6000; ++i) picture += "word" + std::to_string(i % 10) + " [ret] ";
  Harness h;
  h.start_editing();
  h.load_chain(picture);
  h.ed.DocumentName.assign("WHOLE.TXT");  // what the document's file is, in full
  h.keys("<Enter>");
  save_file(h.ed);
  std::string whole = dir.read("WHOLE.TXT").value_or("");
  ASSERT_GT(whole.size(), 32u * 1024);  // two copies can't fit on the small disk
  h.ed.doc.changed = true;

  h.ed.DocumentName.assign("SMALL\\NOTES.TXT");
  h.keys("<Enter>y");
  EXPECT_THROW(save_file(h.ed), RunEnded);  // waiting at the message
  EXPECT_EQ(h.menu_row(0), "          ERROR in saving...press any key to continue");
  EXPECT_EQ(h.menu_row(1), "          Only part was written; the whole text is beside it, in");
  std::string copy = h.menu_row(2).substr(10);
  EXPECT_EQ(copy.rfind(".notes.txt.save-", 0), 0u) << copy;
  EXPECT_EQ(dir.read("small/" + copy), whole);
  std::string part = dir.read("small/notes.txt").value_or("");
  EXPECT_GT(part.size(), 0u);
  EXPECT_LT(part.size(), whole.size());
  EXPECT_EQ(whole.compare(0, part.size(), part), 0);
  EXPECT_EQ(dir.read("small/other.txt"), part);
  EXPECT_TRUE(h.ed.doc.changed);
}

}  // namespace
}  // namespace quillora
