// The built program with files: a document opened from the command line,
// edited, saved and quit, and the file checked on disk; headless and in a
// real terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "e2e/pty_terminal.hpp"

namespace quillora::e2e {
namespace {

namespace fs = std::filesystem;

struct FilesOnDisk : ::testing::Test {
  FilesOnDisk() : dir(fs::temp_directory_path() / ("quillora-files-" + std::to_string(getpid()))) {
    fs::create_directories(dir / "floppy");
  }
  ~FilesOnDisk() override { fs::remove_all(dir); }

  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string get(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A headless run in the directory (`env`: NAME=VALUE words for its
  // environment); its exit status.
  int run(const std::string& keys, const std::string& args, const std::string& env = "") {
    put("run.keys", keys);
    std::string command = "cd '" + dir.string() + "' && " + env + " '" QUILLORA_BINARY
                          "' --headless --keys run.keys " + args + " >screen.txt 2>&1";
    return std::system(command.c_str());
  }

  fs::path dir;
};

TEST_F(FilesOnDisk, OpenEditSaveAndQuit) {
  put("LETTER.TXT", "Dear Sir,\r\n\r\nthanks.\r\n");
  // Typed in front of the first word, saved over the file, quit.
  EXPECT_EQ(run("X<A-s><Enter>y<A-q>n<Enter>", "letter.txt"), 0);
  EXPECT_EQ(get("LETTER.TXT"), "XDear Sir,\r\n\r\nthanks.\r\n");
  EXPECT_FALSE(fs::exists(dir / "LETTER.bak"));
  EXPECT_FALSE(fs::exists(dir / "letter.txt"));
}

TEST_F(FilesOnDisk, InATerminal) {
  put("LETTER.TXT", "Dear Sir,\r\n");
  Launch launch;
  launch.args = {(dir / "letter.txt").string()};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  EXPECT_EQ(t.row(0), "         Dear Sir,");
  long keys = 0;
  auto type = [&](const std::string& bytes) {
    t.send(bytes);
    return t.wait_idle(++keys);
  };
  ASSERT_TRUE(type("X"));
  ASSERT_TRUE(type("\x1bs"));  // Alt-S
  EXPECT_NE(t.row(22).find("File to be saved:  " + (dir / "letter.txt").string()),
            std::string::npos)
      << t.row(22);
  ASSERT_TRUE(type("\r"));
  EXPECT_NE(t.row(22).find("(Y/N)  N"), std::string::npos) << t.row(22);
  ASSERT_TRUE(type("y"));
  ASSERT_TRUE(type("\x1bq"));  // Alt-Q: don't save again, no other document
  ASSERT_TRUE(type("n"));
  t.send("\r");
  ASSERT_TRUE(t.wait_exit().has_value());
  EXPECT_EQ(get("LETTER.TXT"), "XDear Sir,\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);  // and floppy
}

TEST_F(FilesOnDisk, ANewFileInATerminal) {
  Launch launch;
  launch.args = {(dir / "new.txt").string()};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  EXPECT_EQ(t.row(22), " ║  New file                                                                  ║");
  t.send("H");
  ASSERT_TRUE(t.wait_idle(1));
  EXPECT_EQ(t.row(0), "         H");
  EXPECT_NE(t.row(21).find("MAIN MENU:"), std::string::npos) << t.row(21);
}

TEST_F(FilesOnDisk, DriveLettersAndTheDirectory) {
  put("floppy/Notes.txt", "from the diskette\r\n");
  // Loaded from A: through the directory list, saved under a new name.
  EXPECT_EQ(
      run("<Space><A-d>a:*.*<Enter>1<A-s><BS>copy.txt<Enter><A-q>n<Enter>", "--drive A=floppy"), 0);
  EXPECT_EQ(get("copy.txt"), "from the diskette\r\n");
  // A name in another case loads and saves the file that is there.
  EXPECT_EQ(run("<Space><A-l>A:\\NOTES.TXT<Enter>X<Left><A-q>y<Enter>y<Enter>", "--drive A=floppy"),
            0);
  EXPECT_EQ(get("floppy/Notes.txt"), "Xfrom the diskette\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "floppy"), fs::directory_iterator()), 1);
}

// A name from the command line reaches the disk as it was given, and one
// that nothing is there by starts a new document of that name.
TEST_F(FilesOnDisk, NamesFromTheCommandLineAreTakenAsGiven) {
  const std::string utf8 = "\xC3\xA9t\xC3\xA9.txt", euro = "euro-\xE2\x82\xAC.txt";
  put(utf8, "old\n");
  EXPECT_EQ(run("X<A-s><Enter>y<A-q>n<Enter>", "'" + utf8 + "'"), 0);
  EXPECT_EQ(get(utf8), "Xold\n");
  EXPECT_EQ(run("Hi<A-s><Enter><A-q>n<Enter>", "'" + euro + "'"), 0);
  EXPECT_EQ(get(euro).substr(0, 2), "Hi");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{utf8, euro, "floppy", "run.keys", "screen.txt"}));
}

// The locale and the command line choose how a new document and a plain
// ASCII file are written; a UTF-8 file stays UTF-8 whatever the locale.
TEST_F(FilesOnDisk, TheLocaleAndTheOptionsChooseTheFormat) {
  struct Case {
    const char* environment;
    const char* options;
    const char* file;  // nullptr: a new document
    const char* saved;
  } cases[] = {
      {"LC_ALL=C.UTF-8", "", nullptr, "\xC3\xA9\n"},
      {"LC_ALL=C", "", nullptr, "\x82\r\n"},
      {"LC_ALL=C", "--encoding utf-8", nullptr, "\xC3\xA9\n"},
      {"LC_ALL=C.UTF-8", "--encoding cp437", nullptr, "\x82\r\n"},
      {"LC_ALL=C.UTF-8", "--line-ends crlf", nullptr, "\xC3\xA9\r\n"},
      {"LC_ALL=C.UTF-8", "", "plain\n", "\xC3\xA9plain\n"},
      {"LC_ALL=C", "", "plain\n", "\x82plain\n"},
      {"LC_ALL=C", "", "caf\xC3\xA9\r\n", "\xC3\xA9" "caf\xC3\xA9\r\n"},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "doc.txt");
    if (c.file) put("doc.txt", c.file);
    // A new document is named when it is saved.
    std::string keys = c.file ? "<Char-130><A-s><Enter>y" : "<Space><Char-130><A-s>doc.txt<Enter>";
    std::string args = std::string(c.options) + (c.file ? " doc.txt" : "");
    keys += "<A-q>n<Enter>";
    EXPECT_EQ(run(keys, args, c.environment), 0);
    EXPECT_EQ(get("doc.txt"), c.saved) << c.environment << " " << c.options;
  }
}

}  // namespace
}  // namespace quillora::e2e
