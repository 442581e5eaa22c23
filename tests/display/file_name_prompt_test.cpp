/*
 * Plays scripted keys into the file name prompt and checks its answer, the editor string the name
 * lands in, the menu row, the cursor and the sounds. A shared helper queues the keys, runs the
 * prompt to its end and picks the string that belongs to the prompt's kind. The table test goes
 * through that helper with a new harness per case, while the other tests call the prompt directly
 * to look at the screen or at sounds.
 */
#include "display/file_name_prompt.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

struct Answer {
  PromptAnswer result;
  std::string destination;
};

// The keys must be queued before the call, as the prompt reads them until it has an answer. A
// directory prompt answers in DirectoryPattern, a block prompt in WorkLine, and both Save and Load
// in DocumentName.
Answer prompt(Harness& h, FilePrompt kind, const char* keys) {
  h.keys(keys);
  PromptAnswer result = prompt_file_name(h.ed, kind);
  std::string destination = kind == FilePrompt::Directory ? h.ed.DirectoryPattern.str()
                            : kind == FilePrompt::Block   ? h.ed.WorkLine.str()
                                                    : h.ed.DocumentName.str();
  return {result, destination};
}

TEST(FileNamePrompt, FirstKeyAndTypedNames) {
  using enum FilePrompt;
  using enum PromptAnswer;
  // Enter as the first key depends on the kind: Save and Directory take the default or cancel when
  // there is none, while Load and Block answer DefaultBlock, even with NOTES already set. A typed
  // first character replaces the default, so "*.TXT" over "*.*" gives "*.TXT". Esc leaves the old
  // name alone, whatever was typed before it.
  struct Case {
    FilePrompt kind;
    const char* default_name;  // DirectoryPattern or DocumentName before
    const char* keys;
    PromptAnswer result;
    const char* destination;
  } cases[] = {
      {Save, "", "<Enter>", Cancelled, ""},
      {Save, "NOTES", "<Enter>", Named, "NOTES"},
      {Save, "NOTES", "<BS><Enter>", Named, ""},  // the default cleared, an empty name taken
      {Save, "NOTES", "<Esc>", Cancelled, "NOTES"},
      {Load, "NOTES", "<Enter>", DefaultBlock, "NOTES"},
      {Load, "NOTES", "abc<Esc>", Cancelled, "NOTES"},
      {Load, "", "a b<Left><Tab>c<Enter>", Named, "abc"},  // blanks, tabs and arrows ignored
      {Load, "", "x<BS>yz<Enter>", Named, "yz"},
      {Load, "", "Docs\\Letter.Txt<Enter>", Named, "Docs\\Letter.Txt"},
      {Load, "", "c:x<Enter>", Named, "c:x"},  // other drives are not checked
      {Directory, "*.*", "<Enter>", Named, "*.*"},
      {Directory, "", "<Enter>", Cancelled, ""},
      {Directory, "*.*", "*.TXT<Enter>", Named, "*.TXT"},
      {Block, "", "<Enter>", DefaultBlock, ""},
      {Block, "", "part<Enter>", Named, "part"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.ed.DocumentName.assign(c.kind == FilePrompt::Directory ? "" : c.default_name);
    h.ed.DirectoryPattern.assign(c.kind == FilePrompt::Directory ? c.default_name : "");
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
  prompt_file_name(h.ed, FilePrompt::Save);
  EXPECT_EQ(h.menu_row(1), "          File to be saved:  ab");
  EXPECT_EQ(h.ed.layout.menu_window.attr, h.ed.layout.text_colour);
  EXPECT_EQ(h.ed.LastKey, key::Enter);

  // The name accepted above is now the default, so "ab" shows with nothing typed. The label and
  // its blanks take 29 columns and the interior starts at screen column 2, which puts the cursor
  // on the default's first letter, not after it.
  h.keys("<Esc>");
  prompt_file_name(h.ed, FilePrompt::Save);
  EXPECT_EQ(h.menu_row(1), "          File to be saved:  ab");
  EXPECT_EQ(h.ed.screen.cursor.row, 22);
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 29);
  EXPECT_EQ(h.ed.layout.menu_window.attr, h.ed.layout.highlight_colour);

  h.keys("xyz<BS><Esc>");
  prompt_file_name(h.ed, FilePrompt::Block);
  EXPECT_EQ(h.menu_row(1), " Block name (Enter for default):  xy");
  // The block label takes 34 columns, and the 2 letters left after the backspace move the cursor
  // on.
  EXPECT_EQ(h.ed.screen.cursor.col, 2 + 34 + 2);
}

TEST(FileNamePrompt, NamesStopAtTheirLongestWithABeep) {
  for (FilePrompt kind : {FilePrompt::Load, FilePrompt::Block}) {
    std::size_t longest = kind == FilePrompt::Block ? 41 : 45;
    Harness h;
    // One letter too many is typed: it is dropped with a single beep, and Enter still accepts the
    // rest.
    h.keys(std::string(longest + 1, 'n') + "<Enter>");
    EXPECT_EQ(prompt_file_name(h.ed, kind), PromptAnswer::Named);
    std::string name = kind == FilePrompt::Block ? h.ed.WorkLine.str() : h.ed.DocumentName.str();
    EXPECT_EQ(name, std::string(longest, 'n'));
    EXPECT_EQ(h.platform.sounds(), std::vector<Sound>{Sound{}});
  }
}

TEST(FileNamePrompt, DisketteDriveMustBeReady) {
  TempDir dir;
  Harness h;
  h.start_editing();
  // The first tone comes from Enter and the second from the space bar's retry; q does nothing and
  // adds no tone.
  h.keys("a:x<Enter><Space>q<Esc>");
  EXPECT_EQ(prompt_file_name(h.ed, FilePrompt::Load), PromptAnswer::Cancelled);
  EXPECT_EQ(h.platform.sounds(), (std::vector<Sound>{{524, 2}, {524, 2}}));
  EXPECT_EQ(h.menu_row(2),
            "    Diskette drive is not ready.  Esc to cancel, space bar to try again.");
  EXPECT_TRUE(h.ed.DocumentName.empty());

  // Without this the two tones above would still be in the list that must be empty below.
  h.platform.clear_sounds();
  h.disk.map_drive('B', dir.path());
  h.keys("B:\\LETTER.TXT<Enter>");
  EXPECT_EQ(prompt_file_name(h.ed, FilePrompt::Load), PromptAnswer::Named);
  EXPECT_EQ(h.ed.DocumentName.str(), "B:\\LETTER.TXT");
  EXPECT_TRUE(h.platform.sounds().empty());
}

}  // namespace
}  // namespace quillora
