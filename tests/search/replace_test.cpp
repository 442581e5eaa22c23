// Alt-F 3: find and replace, with and without a question at every match,
// and a pool that runs out on the way.
#include <gtest/gtest.h>

#include <string>

#include "files/document_format.hpp"
#include "search/search_texts.hpp"
#include "support/drive.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::where;

struct Case {
  std::string document;
  const char* keys;
  std::string chain;
};

void expect_chains(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Harness h;
    test::show(h, c.document);
    h.run(c.keys);
    EXPECT_EQ(h.chain(), c.chain) << c.document << " / " << c.keys;
    EXPECT_EQ(h.store_problems(), "") << c.document << " / " << c.keys;
  }
}

// The word a match begins in keeps what comes before the match, the word
// it ends in what comes after it; the replacement's blanks become Blanks.
TEST(Replace, NewElementsAreBuiltAroundTheMatch) {
  std::string hyphenated;
  for (int i = 0; i < 11; ++i) hyphenated += "wwww [_] ";
  std::string words;
  for (int i = 0; i < 11; ++i) words += "wwww [_] ";
  expect_chains({
      {"concatenate", "<A-f>3ncat<Enter>dog<Enter>", "condogenate"},
      {"a [_] big [_] cats", "<A-f>3nbig cat<Enter>dog<Enter>", "a [_] dogs"},
      {"concatenate", "<A-f>3ncat<Enter>big dog<Enter>", "conbig [_] dogenate"},
      {"concatenate", "<A-f>3ncat<Enter>a  b<Enter>", "cona [_] [_] benate"},
      {"x [_] big [ret] cat [_] y", "<A-f>3nbig cat<Enter>dog<Enter>", "x [_] dog [_] y"},
      {"cat [_] dog", "<A-f>3ncat<Enter><Enter>", "[_] dog"},
      {"cat [_] dog", "<A-f>3ncat<Enter> <Enter>", "[_] [_] dog"},
      // A blank at the end of the search text takes one separator, never
      // a separator's byte into a Word.
      {"cat [ret] [ret] x", "<A-f>3ncat <Enter>dog<Enter>", "dog [ret] x"},
      {"x [_] cat [_] y", "<A-f>3n cat<Enter>dog<Enter>", "x dog [_] y"},
      // A hyphenated word the match ends in is joined again.
      {hyphenated + "hel [hyph] lo", "<A-f>3nhel<Enter>j<Enter>", words + "jlo"},
      {hyphenated + "hel [hyph] lo", "<A-f>3nello<Enter>ELLO<Enter>", words + "hELLO"},
  });
}

// Without questions every match from the cursor to the end is replaced;
// the command ends with "No match" and the cursor on the last replacement.
TEST(Replace, WithoutConfirmationEveryMatchToTheEnd) {
  Harness h;
  test::show(h, "cat [_] cat [ret] The [_] cat [_] concatenate [ret] cat");
  long long ticks = h.platform.ticks();
  h.run("<Right><Right><Right><Right><A-f>3ncat<Enter>dog<Enter>");
  EXPECT_EQ(h.chain(), "cat [_] dog [ret] The [_] dog [_] condogenate [ret] dog");
  EXPECT_EQ(where(h), "dog 0 Page 1  Line 3  Col 10");
  EXPECT_GT(h.platform.ticks(), ticks);  // "No match" blinked
  EXPECT_FALSE(has_find_text(h.ed, h.search));
  EXPECT_EQ(replace_text_of(h.ed, h.search), "dog");
  EXPECT_EQ(h.store_problems(), "");
}

TEST(Replace, AReplacementContainingTheSearchTextIsNotReplacedAgain) {
  expect_chains({
      {"cat [_] cat", "<A-f>3ncat<Enter>cats<Enter>", "cats [_] cats"},
      {"aaa", "<A-f>3na<Enter>aa<Enter>", "aaaaaa"},
  });
}

// With questions: "Replace (Y/N)  N" for each match, then "Find next
// (Y/N)?  Y". A match left as it is is passed over.
TEST(Replace, WithConfirmationTheUserDecidesEachMatch) {
  std::string doc = "cat [_] cat [_] cat";
  expect_chains({
      {doc, "<A-f>3ycat<Enter>dog<Enter>yynyyyy", "dog [_] cat [_] dog"},
      {doc, "<A-f>3ycat<Enter>dog<Enter>ny<Enter>yyy", "cat [_] cat [_] dog"},
      {doc, "<A-f>3ycat<Enter>dog<Enter><Esc>yyyyy", "cat [_] dog [_] dog"},
      {doc, "<A-f>3ycat<Enter>dog<Enter>yn", "dog [_] cat [_] cat"},
      {doc, "<A-f>3ycat<Enter>dog<Enter>y<Esc>", "dog [_] cat [_] cat"},
      // Several matches in one word.
      {"catcat", "<A-f>3ycat<Enter>dog<Enter>nyyy", "catdog"},
  });
}

// Each question in its place; Esc at the first question or at the search
// text goes back to the action keys, Esc at the replacement ends the
// command and the search text goes.
TEST(Replace, TheQuestionsAndEscape) {
  struct Step {
    const char* keys;
    const char* question;
  } steps[] = {
      {"<A-f>", "Find Action:  1 Forward  2 Reverse  3 Find & Replace"},
      {"<A-f>3", "With confirm (Y/N)?  N"},
      // The action line is not written again: the next key is an action.
      {"<A-f>3<Esc>1", "-> Find:"},
      {"<A-f>3y", "-> Find:"},
      {"<A-f>3ycat<Esc>2", "<- Find:"},
      {"<A-f>3ycat<Enter>", "Replace with:"},
      {"<A-f>3ycat<Enter>dog<Enter>", "Replace (Y/N)  N"},
      {"<A-f>3ycat<Enter>dog<Enter>y", "Find next (Y/N)?  Y"},
  };
  for (const Step& s : steps) {
    Harness h;
    test::show(h, "cat [_] cat");
    h.run(s.keys);
    EXPECT_EQ(h.menu_row(1).substr(10), s.question) << s.keys;
  }
  Harness h;
  test::show(h, "cat [_] cat");
  h.run("<A-f>3ycat<Enter>dog<Esc>");
  EXPECT_EQ(h.chain(), "cat [_] cat");
  EXPECT_FALSE(has_find_text(h.ed, h.search));
  EXPECT_EQ(replace_text_of(h.ed, h.search), "");
  EXPECT_EQ(h.store_problems(), "");
}

// The text prompts put the cursor where typing starts (after a kept
// search text), wherever the prompt before left it.
TEST(Replace, TheTextPromptsPutTheCursorWhereTypingStarts) {
  struct Prompt {
    const char* keys;
    int col;  // in the menu area
  } prompts[] = {
      {"<A-f>3y", 10 + 9},
      {"<A-f>3ycat<Enter>", 10 + 14},
      {"<A-f>3ycatsup<Enter>", 10 + 14},
      {"<A-f>3ycat<Enter>do", 10 + 14 + 2},
      {"<A-f>1cat<Enter><A-f>3n", 10 + 9 + 3},  // after the kept "cat"
  };
  for (const Prompt& p : prompts) {
    Harness h;
    test::show(h, "cat [_] cat");
    h.run(p.keys);
    EXPECT_EQ(h.ed.screen.cursor.row, 22) << p.keys;
    EXPECT_EQ(h.ed.screen.cursor.col, 2 + p.col) << p.keys;
  }
}

// A Word holds at most 135 characters: a longer result goes on past a cut,
// which is no text, and the file keeps the whole word.
TEST(Replace, AWordTooLongForOneElementGoesOnPastACut) {
  std::string word = std::string(60, 'a') + "cat" + std::string(60, 'b');
  Harness h;
  test::show(h, word);
  std::string fifty(50, 'x');
  h.run("<A-f>3ncat<Enter>" + fifty + "<Enter>");
  std::string whole = std::string(60, 'a') + fifty + std::string(60, 'b');
  for (const std::string& e : test::picture_elements(h.chain())) EXPECT_LE(e.size(), 135u) << e;
  EXPECT_EQ(h.store_problems(), "");
  test::TempDir dir;
  TextWriter file = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  EXPECT_EQ(write_document(h.ed, file), WriteFailure::None);
  EXPECT_TRUE(file.finish());
  EXPECT_EQ(dir.read("OUT.TXT"), whole + "\r\n");
}

// A pool that runs out: the search text, its comparison copy or a
// replacement finds no room. The user is told, and the document is whole:
// every replacement is made entirely or not at all.
TEST(Replace, APoolThatRunsOutLeavesTheDocumentWhole) {
  std::string doc;
  for (int i = 0; i < 12; ++i) doc += "cat [_] ";
  doc += "end";
  struct Room {
    std::size_t free;
    const char* keys;
    int replaced_at_least, replaced_at_most;
  } rooms[] = {
      {2, "<A-f>3ncat<Enter>", 0, 0},                  // no room for the search text
      {4, "<A-f>1cat<Enter>", 0, 0},                   // nor for its comparison copy
      {20, "<A-f>3ncat<Enter>elephant<Enter>", 0, 0},  // nor for one replacement
      {90, "<A-f>3ncat<Enter>elephant<Enter>", 1, 11},
  };
  for (const Room& r : rooms) {
    SCOPED_TRACE(r.keys + std::string(" with ") + std::to_string(r.free) + " bytes free");
    Harness h;
    test::show(h, doc);
    std::size_t filler = h.ed.doc.pool.free_bytes() - r.free;
    ASSERT_NE(h.ed.doc.pool.allocate(filler), NoBlock);
    h.run(r.keys);
    EXPECT_EQ(h.menu_row(0).substr(0, 13), "OUT OF MEMORY");
    EXPECT_EQ(h.store_problems(filler), "");
    int replaced = 0, kept = 0;
    for (const std::string& e : test::picture_elements(h.chain())) {
      replaced += e == "elephant";
      kept += e == "cat";
    }
    EXPECT_EQ(replaced + kept, 12);
    EXPECT_GE(replaced, r.replaced_at_least);
    EXPECT_LE(replaced, r.replaced_at_most);
  }
}

}  // namespace
}  // namespace quillora
