// F7: the spelling checked from the cursor to the end, over a fixture
// dictionary: what each answer does to the document, what the screen shows
// while a word waits for an answer, and where the window stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/highlight.hpp"
#include "support/drive.hpp"
#include "support/harness.hpp"
#include "support/spell_fixture.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::SpellFixture;
using test::TempDir;

struct Checked {
  TempDir dir;
  SpellFixture fixture{dir};
  Harness h;
  explicit Checked(const std::string& picture, const char* dictionary = SpellFixture::Name) {
    h.session.spell.dictionary = dictionary;
    test::show(h, picture);
  }
};

TEST(SpellCheck, EachAnswerAndTheCountAtTheEnd) {
  struct Case {
    const char* document;
    const char* keys;
    const char* chain;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"teh [_] cat [_] sat", "<F7>1", "the [_] cat [_] sat", "3 words checked, 1 changed"},
      // Ignore all passes over the word wherever it comes again.
      {"teh [_] wrold [_] teh", "<F7>ii", "teh [_] wrold [_] teh", "3 words checked, 0 changed"},
      {"teh [_] wrold [_] teh", "<F7>1<Esc>", "the [_] wrold [_] teh",
       "2 words checked, 1 changed"},
      {"teh [_] teh", "<F7><Esc>", "teh [_] teh", "1 word checked, 0 changed"},
      // Words before the cursor's line are not checked.
      {"teh [ret] cat [_] teh", "<Down><F7><Esc>", "teh [ret] cat [_] teh",
       "2 words checked, 0 changed"},
      // A word across a hyphen break or a cut is checked whole.
      // Drawn, the short line loses its cut and keeps two Words side by
      // side: still one word.
      {"wr [cut] old", "<F7>1", "world", "1 word checked, 1 changed"},
      {"exm [hyph] ple [_] wr [cut] old", "<F7>11", "example [_] world",
       "2 words checked, 2 changed"},
      // Numbers, addresses and words joined to digits are passed over.
      {"3rd [_] 42 [_] http://wrold.org [_] me@teh.org [_] cat", "<F7>",
       "3rd [_] 42 [_] http://wrold.org [_] me@teh.org [_] cat", "1 word checked, 0 changed"},
      // Punctuation stays where it was.
      {"\"Teh, [_] cat.\"", "<F7>1", "\"The, [_] cat.\"", "2 words checked, 1 changed"},
  };
  for (const Case& c : cases) {
    Checked run(c.document);
    run.h.run(c.keys);
    EXPECT_EQ(run.h.chain(), c.chain) << c.document << " / " << c.keys;
    EXPECT_EQ(run.h.menu_row(1), std::string("  Spelling: ") + c.notice) << c.document;
    EXPECT_EQ(run.h.store_problems(), "") << c.document;
  }
}

// The word in reverse video and the menu of answers; any other key beeps
// and the word still waits.
TEST(SpellCheck, TheWordWaitsInReverseVideoWithTheMenu) {
  const char* document = "a [_] wrold [_] is [_] teh";
  Checked waiting(document);
  waiting.h.run("<F7>x");
  std::string marks;
  for (int c = 9; c < 20; ++c)
    marks += waiting.h.ed.screen.at(0, c).attr == MatchAttribute ? '#' : '.';
  EXPECT_EQ(marks, "..#####....");
  EXPECT_EQ(waiting.h.menu_row(0).substr(0, 9), "  1 world");
  EXPECT_EQ(waiting.h.menu_row(2), "  A Add   I Ignore all   Esc Stop");
  ASSERT_EQ(waiting.h.platform.sounds().size(), 1u);
  EXPECT_EQ(waiting.h.platform.sounds()[0].hz, 0);  // the bell

  Checked answered(document);
  answered.h.run("<F7>xa1");
  EXPECT_EQ(answered.h.chain(), "a [_] wrold [_] is [_] the");
  EXPECT_EQ(answered.dir.read("config/quillora/words"), "wrold\n");
}

// The window comes to a word further down the way find brings a match.
TEST(SpellCheck, TheWindowIsPlacedAsForAFoundText) {
  std::string document = test::numbered_lines(1, 60) + "cat [_] teh";
  Harness find;
  test::show(find, document);
  find.run("<A-f>1teh<Enter>");
  Checked run(document);
  run.h.run("<F7>");
  auto place = [](const Harness& h) {
    const Cursor& c = h.ed.cursor;
    return h.current() + " row " + std::to_string(c.row) + " col " + std::to_string(c.col) +
           " line " + std::to_string(c.line) + " page " + std::to_string(c.page);
  };
  EXPECT_EQ(place(run.h), place(find));
  EXPECT_EQ(run.h.ed.cursor.row, 10);
  for (int row = 0; row < 20; ++row) EXPECT_EQ(run.h.text_row(row), find.text_row(row)) << row;
}

TEST(SpellCheck, WithoutADictionaryNothingChanges) {
  Checked run("teh [_] cat", "zz_NONE");
  run.h.run("<F7>");
  EXPECT_EQ(run.h.chain(), "teh [_] cat");
  EXPECT_EQ(run.h.menu_row(1), "  No zz_NONE dictionary in $DICPATH or /usr/share/hunspell");
}

}  // namespace
}  // namespace quillora
