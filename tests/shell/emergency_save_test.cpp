#include "shell/emergency_save.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/document_name.hpp"
#include "support/environment_variable.hpp"
#include "support/file_size_limit.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::EnvironmentVariable;
using test::FileSizeLimit;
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
    EXPECT_EQ(dir.names().size(), c.there.size() + 1);  // and no temporary file
    EXPECT_EQ(emergency_report(save), std::string("the unsaved document was written to ") + c.written);
  }
}

// A name from the command line that the display shortens (long, or with
// characters code page 437 lacks): the rescue goes beside the file itself,
// where opening it again finds it.
TEST(EmergencySave, ACommandLineNameIsRescuedBesideTheFileItNames) {
  const std::string names[] = {"euro-\u20ac.txt", std::string(100, 'n') + ".txt"};
  for (const std::string& name : names) {
    TempDir dir;
    Harness h;
    h.start_editing();
    set_given_name(h.ed, name);
    h.run("dear<Space>sir");
    EmergencySave save = save_for_emergency(h.ed);
    EXPECT_EQ(save.path, name + ".save");
    EXPECT_EQ(dir.read(name + ".save").value_or("").substr(0, 8), "dear sir") << name;
  }
}

TEST(EmergencySave, AnUnchangedDocumentWritesNothing) {
  TempDir dir;
  Harness h;
  h.start_editing();
  EXPECT_EQ(save_for_emergency(h.ed).outcome, EmergencySave::Outcome::Unchanged);
  h.run("a<Space><BS><BS>");
  h.ed.doc.changed = false;  // as after a save
  EmergencySave save = save_for_emergency(h.ed);
  EXPECT_EQ(save.outcome, EmergencySave::Outcome::Unchanged);
  EXPECT_EQ(emergency_report(save), "");
  EXPECT_TRUE(dir.names().empty());
}

// Places for the rescue that can't take it: the document's directory is
// missing, the current directory has been removed, the home directory is
// missing or not set. The next place takes it, and the report says where
// it went and where it could not go. Names with a leading "/" are in the
// test's directory; the others in the current one.
TEST(EmergencySave, WhereTheDocumentsDirectoryCantTakeItTheNextPlaceDoes) {
  struct Case {
    bool current_removed;
    std::optional<std::string> home;
    std::string written;
    std::vector<std::string> failed;
  } cases[] = {
      {false, "/home", "LETTER.TXT.save", {"NO-SUCH-DIR/LETTER.TXT.save"}},
      {true, "/home", "/home/LETTER.TXT.save", {"NO-SUCH-DIR/LETTER.TXT.save", "LETTER.TXT.save"}},
      {true,
       "/no-home",
       "/tmp/LETTER.TXT.save",
       {"NO-SUCH-DIR/LETTER.TXT.save", "LETTER.TXT.save", "/no-home/LETTER.TXT.save"}},
      {true, std::nullopt, "/tmp/LETTER.TXT.save", {"NO-SUCH-DIR/LETTER.TXT.save", "LETTER.TXT.save"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    auto placed = [&](const std::string& name) { return name[0] == '/' ? dir.path() + name : name; };
    dir.make_directory("home");
    dir.make_directory("tmp");
    dir.make_directory("work");
    EnvironmentVariable home("HOME", c.home ? std::optional(placed(*c.home)) : std::nullopt);
    EnvironmentVariable tmp("TMPDIR", placed("/tmp"));
    ASSERT_EQ(::chdir(placed("/work").c_str()), 0);
    if (c.current_removed) {
      ASSERT_EQ(::rmdir(placed("/work").c_str()), 0);
    }
    Harness h;
    h.start_editing();
    h.ed.DocumentName.assign("NO-SUCH-DIR/LETTER.TXT");
    h.run("dear<Space>sir");
    EmergencySave save = save_for_emergency(h.ed);

    std::vector<std::string> failed;
    for (const std::string& name : c.failed) failed.push_back(placed(name));
    EXPECT_EQ(save.outcome, EmergencySave::Outcome::Written) << c.written;
    EXPECT_EQ(save.path, placed(c.written));
    EXPECT_EQ(save.failed, failed) << c.written;
    std::string in_dir = c.written[0] == '/' ? c.written.substr(1) : "work/" + c.written;
    EXPECT_EQ(dir.read(in_dir).value_or("").substr(0, 8), "dear sir") << c.written;
    EXPECT_TRUE(emergency_report(save).starts_with("the unsaved document was written to " +
                                                   placed(c.written) +
                                                   "; it could not be written to " + failed[0]))
        << emergency_report(save);
  }
}

// Where every place fails (here, each write is cut short as by a full
// disk), no file is left under a rescue name, nor a temporary one, and the
// report names each place tried.
TEST(EmergencySave, AWriteThatFailsEverywhereLeavesNoFile) {
  TempDir dir;
  for (const char* name : {"docs", "home", "tmp"}) dir.make_directory(name);
  EnvironmentVariable home("HOME", dir.path() + "/home");
  EnvironmentVariable tmp("TMPDIR", dir.path() + "/tmp");
  Harness h;
  h.start_editing();
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "word [_] ";
  h.load_chain(big + "end");
  h.ed.doc.changed = true;
  h.ed.DocumentName.assign("docs/LETTER.TXT");
  EmergencySave save;
  {
    FileSizeLimit limit(1000);
    save = save_for_emergency(h.ed);
  }
  EXPECT_EQ(save.outcome, EmergencySave::Outcome::Failed);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    EXPECT_TRUE(entry.is_directory()) << entry.path();
  }
  EXPECT_EQ(emergency_report(save),
            "the unsaved document could not be written (tried docs/LETTER.TXT.save, "
            "LETTER.TXT.save, " +
                dir.path() + "/home/LETTER.TXT.save, " + dir.path() + "/tmp/LETTER.TXT.save)");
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
