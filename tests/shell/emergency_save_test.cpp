#include "shell/emergency_save.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

// A document typed and then rescued: the word still being typed at the end
// goes with it, and files already there are never written over.
TEST(EmergencySave, WritesAChangedDocumentToANewFileBesideIt) {
  struct Case {
    const char* name;
    std::vector<const char*> there;  // files made before the rescue
    const char* written;
  } cases[] = {
      {"LETTER.TXT", {"LETTER.TXT"}, "LETTER.TXT.save"},
      {"LETTER.TXT", {"LETTER.TXT", "LETTER.TXT.save"}, "LETTER.TXT.save.1"},
      {"LETTER.TXT", {"LETTER.TXT.save", "LETTER.TXT.save.1"}, "LETTER.TXT.save.2"},
      {"", {"quillora.save"}, "quillora.save.1"},
      {"", {}, "quillora.save"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* name : c.there) dir.write(name, "kept");
    Harness h;
    h.start_editing();
    h.ed.DocumentName.assign(c.name);
    h.run("dear<Space>sir");
    EmergencySave save = save_for_emergency(h.ed);
    EXPECT_EQ(save.outcome, EmergencySave::Outcome::Written) << c.written;
    EXPECT_EQ(save.path, c.written);
    EXPECT_EQ(dir.read(c.written).value_or("").substr(0, 8), "dear sir") << c.written;
    for (const char* name : c.there) EXPECT_EQ(dir.read(name), "kept") << name;
    EXPECT_EQ(emergency_report(save), std::string("the unsaved document was written to ") + c.written);
  }
}

TEST(EmergencySave, AnUnchangedDocumentWritesNothing) {
  TempDir dir;
  Harness h;
  h.start_editing();
  EXPECT_EQ(save_for_emergency(h.ed).outcome, EmergencySave::Outcome::Unchanged);
  h.run("a<Space><BS><BS>");
  h.ed.Changed = false;  // as after a save
  EmergencySave save = save_for_emergency(h.ed);
  EXPECT_EQ(save.outcome, EmergencySave::Outcome::Unchanged);
  EXPECT_EQ(emergency_report(save), "");
  EXPECT_TRUE(dir.names().empty());
}

TEST(EmergencySave, ADirectoryThatCantBeWrittenLeavesTheCurrentOne) {
  TempDir dir;
  Harness h;
  h.start_editing();
  h.ed.DocumentName.assign("NO-SUCH-DIR/LETTER.TXT");
  h.run("text<Enter>");
  EmergencySave save = save_for_emergency(h.ed);
  EXPECT_EQ(save.path, "quillora.save");
  EXPECT_EQ(dir.read("quillora.save").value_or("").substr(0, 4), "text");
}

// A hang-up while a word is held outside the document (edited inside the
// text, or waiting for its hyphen at the right margin) puts the word back
// before the rescue is written.
TEST(EmergencySave, AWordBeingEditedGoesWithTheDocument) {
  const std::string long_word(60, 'a');
  struct Case {
    std::string picture;
    int element, offset, col;
    const char* typed;
    std::string chain;
  } cases[] = {
      {"hello [_] world", 0, 2, 11, "XY", "heXYllo [_] world"},
      // The third letter passes the right margin and asks for a hyphen.
      {long_word + " [_] bbbbb", 2, 2, 72, "xyz", long_word + " [_] bbxy [hyph] zbbb"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    Harness h;
    h.start_editing();
    h.load_chain(c.picture);
    h.put_cursor(c.element, c.offset, c.col);
    h.platform.end_as_hang_up();
    h.run(c.typed);
    EXPECT_EQ(h.chain(), c.chain) << c.typed;
    h.check_store();
  }
}

}  // namespace
}  // namespace quillora
