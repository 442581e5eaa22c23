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

}  // namespace
}  // namespace quillora
