#include "display/file_name_prompt.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

struct Answer {
  int result;
  std::string destination;
};

Answer prompt(Harness& h, int kind, const char* keys) {
  h.keys(keys);
  int result = prompt_file_name(h.ed, kind);
  std::string destination = kind == DirectoryPrompt ? h.ed.DirectoryPattern.str()
                            : kind == BlockPrompt   ? h.ed.WorkLine.str()
                                                    : h.ed.DocumentName.str();
  return {result, destination};
}

TEST(FileNamePrompt, FirstKeyAndTypedNames) {
  struct Case {
    int kind;
    const char* default_name;  // DirectoryPattern or DocumentName before
    const char* keys;
    int result;
    const char* destination;
  } cases[] = {
      {SavePrompt, "", "<Enter>", 0, ""},
      {SavePrompt, "NOTES", "<Enter>", 1, "NOTES"},
      {SavePrompt, "NOTES", "<BS><Enter>", 1, ""},  // the default cleared, an empty name taken
      {SavePrompt, "NOTES", "<Esc>", 0, "NOTES"},
      {LoadPrompt, "NOTES", "<Enter>", 2, "NOTES"},
      {LoadPrompt, "NOTES", "abc<Esc>", 0, "NOTES"},
      {LoadPrompt, "", "a b<Left><Tab>c<Enter>", 1, "abc"},  // blanks, tabs and arrows ignored
      {LoadPrompt, "", "x<BS>yz<Enter>", 1, "yz"},
      {LoadPrompt, "", "Docs\\Letter.Txt<Enter>", 1, "Docs\\Letter.Txt"},
      {LoadPrompt, "", "c:x<Enter>", 1, "c:x"},  // other drives are not checked
      {DirectoryPrompt, "*.*", "<Enter>", 1, "*.*"},
      {DirectoryPrompt, "", "<Enter>", 0, ""},
      {DirectoryPrompt, "*.*", "*.TXT<Enter>", 1, "*.TXT"},
      {BlockPrompt, "", "<Enter>", 2, ""},
      {BlockPrompt, "", "part<Enter>", 1, "part"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.ed.DocumentName.assign(c.kind == DirectoryPrompt ? "" : c.default_name);
    h.ed.DirectoryPattern.assign(c.kind == DirectoryPrompt ? c.default_name : "");
    Answer run = prompt(h, c.kind, c.keys);
    EXPECT_EQ(run.result, c.result) << c.keys;
    EXPECT_EQ(run.destination, c.destination) << c.keys;
    EXPECT_TRUE(h.ed.EditLine.empty()) << c.keys;
  }
}

TEST(FileNamePrompt, LabelDefaultAndCursor) {
  Harness h;
  h.start_editing();
  h.ed.DocumentName.assign("NOTES.TXT");
  h.keys("ab<Enter>");
  prompt_file_name(h.ed, SavePrompt);
  EXPECT_EQ(h.menu_row(1), "          File to be saved:  ab");
  EXPECT_EQ(h.ed.layout.menu_window.attr, h.ed.layout.text_colour);
  EXPECT_EQ(h.ed.LastKey, key::Enter);

  h.keys("<Esc>");
  prompt_file_name(h.ed, SavePrompt);
  EXPECT_EQ(h.menu_row(1), "          File to be saved:  ab");
  EXPECT_EQ(h.ed.screen.cursor.row, 22);
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 29);
  EXPECT_EQ(h.ed.layout.menu_window.attr, h.ed.layout.highlight_colour);

  h.keys("xyz<BS><Esc>");
  prompt_file_name(h.ed, BlockPrompt);
  EXPECT_EQ(h.menu_row(1), " Block name (Enter for default):  xy");
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 34 + 2);
}

TEST(FileNamePrompt, NamesStopAtTheirLongestWithABeep) {
  for (int kind : {LoadPrompt, BlockPrompt}) {
    std::size_t longest = kind == BlockPrompt ? 41 : 45;
    Harness h;
    h.keys(std::string(longest + 1, 'n') + "<Enter>");
    EXPECT_EQ(prompt_file_name(h.ed, kind), 1);
    std::string name = kind == BlockPrompt ? h.ed.WorkLine.str() : h.ed.DocumentName.str();
    EXPECT_EQ(name, std::string(longest, 'n'));
    EXPECT_EQ(h.platform.sounds(), std::vector<Sound>{Sound{}});
  }
}

TEST(FileNamePrompt, DisketteDriveMustBeReady) {
  TempDir dir;
  Harness h;
  h.start_editing();
  h.keys("a:x<Enter><Space>q<Esc>");
  EXPECT_EQ(prompt_file_name(h.ed, LoadPrompt), 0);
  EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{{524, 2}, {524, 2}}));
  EXPECT_EQ(h.menu_row(2),
            "    Diskette drive is not ready.  Esc to cancel, space bar to try again.");
  EXPECT_TRUE(h.ed.DocumentName.empty());

  h.platform.clear_sounds();
  h.disk.map_drive('B', dir.path());
  h.keys("B:\\LETTER.TXT<Enter>");
  EXPECT_EQ(prompt_file_name(h.ed, LoadPrompt), 1);
  EXPECT_EQ(h.ed.DocumentName.str(), "B:\\LETTER.TXT");
  EXPECT_TRUE(h.platform.sounds().empty());
}

}  // namespace
}  // namespace quillora
