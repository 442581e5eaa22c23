// Spelling from outside: --spell FILE as a script runs it, and F7 in a
// real terminal, both over the tests' own tiny dictionary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/pty_terminal.hpp"
#include "e2e/run_command.hpp"
#include "support/fixture_dictionary.hpp"

namespace quillora::e2e {
namespace {

namespace fs = std::filesystem;
using test::FixtureDictionary;

class SpellFiles {
 public:
  SpellFiles()
      : dir_(fs::temp_directory_path() / ("quillora-spell-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    write(std::string(FixtureDictionary) + ".aff", test::fixture_aff());
    write(std::string(FixtureDictionary) + ".dic", test::fixture_dic());
  }
  ~SpellFiles() { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  CommandResult spell(const std::string& file, const std::string& dictionary, int fd = 1) const {
    return run_command({"env", "DICPATH=" + dir_.string(), QUILLORA_BINARY, "--dictionary",
                        dictionary, "--spell", file},
                       fd);
  }

 private:
  fs::path dir_;
};

TEST(SpellList, MisspelledWordsWithTheirLines) {
  SpellFiles files;
  struct Case {
    std::string text;
    std::string listed;
  };
  const std::vector<Case> cases = {
      {"the cat sat\non teh mat\n\nwrold, don't 3rd www.wrold.org\n", "2: teh\n4: wrold\n"},
      // Code page 437 with CR LF (é is 0x82); a word hyphenated at a line
      // end is one word, on the line where it begins.
      {"caf\x82 cafx\r\nexm\xC4\r\nple\r\n", "1: cafx\n2: exmple\n"},
      {"the cat\n", ""},
  };
  for (const Case& c : cases) {
    CommandResult result = files.spell(files.write("doc.txt", c.text), FixtureDictionary);
    EXPECT_EQ(result.text, c.listed) << c.text;
    ASSERT_TRUE(WIFEXITED(result.status));
    EXPECT_EQ(WEXITSTATUS(result.status), c.listed.empty() ? 0 : 1) << c.text;
  }
}

TEST(SpellList, BadInputIsStatusTwoWithOneLine) {
  SpellFiles files;
  std::string doc = files.write("doc.txt", "teh\n");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {files.write("nul.txt", std::string("a\0b", 3)), FixtureDictionary},
      {doc + ".missing", FixtureDictionary},
      {doc, "zz_NONE"},
  };
  for (const auto& [file, dictionary] : cases) {
    CommandResult result = files.spell(file, dictionary, 2);
    ASSERT_TRUE(WIFEXITED(result.status));
    EXPECT_EQ(WEXITSTATUS(result.status), 2) << file << " " << dictionary;
    EXPECT_TRUE(result.text.starts_with("quillora: ")) << result.text;
    EXPECT_EQ(std::count(result.text.begin(), result.text.end(), '\n'), 1) << result.text;
  }
}

// F7 shows the misspelled word in reverse video with the suggestions; 1
// puts the first in its place.
TEST(SpellCheckTerminal, F7CorrectsAWord) {
  Launch launch;
  launch.args = {"--dictionary", FixtureDictionary, "letter.txt"};
  launch.env = {{"DICPATH", "."}, {"XDG_CONFIG_HOME", "config"}};
  launch.files = {{"letter.txt", "the cat sat on teh mat\n"},
                  {std::string(FixtureDictionary) + ".aff", test::fixture_aff()},
                  {std::string(FixtureDictionary) + ".dic", test::fixture_dic()}};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  t.send("\x1b[18~");  // F7
  ASSERT_TRUE(t.wait_idle(1));
  // Black on white, as a found text is shown.
  auto highlighted = [&t](int col) { return t.cell(0, col).bg == 7 && t.cell(0, col).fg == 0; };
  EXPECT_TRUE(highlighted(24) && highlighted(26));
  EXPECT_FALSE(highlighted(23) || highlighted(27));
  EXPECT_NE(t.row(21).find("1 the"), std::string::npos) << t.row(21);
  EXPECT_NE(t.row(23).find("A Add   I Ignore all   Esc Stop"), std::string::npos) << t.row(23);
  t.send("1");
  ASSERT_TRUE(t.wait_idle(2));
  EXPECT_EQ(t.row(0), "         the cat sat on the mat");
  EXPECT_NE(t.row(22).find("Spelling: 6 words checked, 1 changed"), std::string::npos) << t.row(22);
  EXPECT_FALSE(highlighted(24));
}

}  // namespace
}  // namespace quillora::e2e
