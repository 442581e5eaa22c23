// Plain documents: a file loaded, drawn, paged through and saved comes back
// byte for byte, nothing is asked on the way, and what the window wraps or
// a typed word's hyphen splits is saved as the text it stands for.
#include <gtest/gtest.h>

#include <string>

#include "support/file_editing.hpp"

namespace quillora {
namespace {

using Reading = FormatChoice::Reading;

const FormatChoice Utf8Locale{Reading::Auto, std::nullopt, true};
const FormatChoice CLocale{Reading::Auto, std::nullopt, false};

// Loads `bytes` as a file at start-up: a question would end the keys (none
// are queued) and fail the test.
struct Editing : test::FileEditing {
  using FileEditing::FileEditing;
  void load(const std::string& bytes) {
    dir.write("in.txt", bytes);
    FileEditing::load("in.txt");
  }
  std::string saved() const { return dir.read("in.txt").value_or("(no file)"); }
  bool asked_for_hyphen() const {
    for (int r = 0; r < 3; ++r) {
      if (h.menu_row(r).find("Position hyphen") != std::string::npos) return true;
    }
    return false;
  }
};

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// 58 characters from the left margin: the line reaches the wrap column
// right after them, so that the window ends it in what follows.
const std::string ToWrap = repeated("a", 50) + " bbbbbbb";

// The shapes of the files a Linux system keeps, each loaded, drawn, paged
// to its end and back, and saved in a UTF-8 and in the C locale.
TEST(PlainForm, FilesComeBackByteForByte) {
  const std::string prose =
      "Quillora is a word processor for the terminal.  Every line longer than the text "
      "window is wrapped on the screen only, and users.  This file must come back as it was.\n";
  const std::string cases[] = {
      prose + prose + "\n" + prose,
      ToWrap + "  Next\n" + ToWrap + "   third blank\n" + ToWrap + "     five\n",
      ToWrap + "\ttab at the wrap\n" + ToWrap + " \t blank and tab\n",
      repeated("x", 55) + " straddling the margin\n" + repeated("y", 63) + "\tz\n",
      "trailing blanks   \n\n\n" + prose + "   \n",
      "no final line end: " + prose.substr(0, prose.size() - 1),
      "Gr\xC3\xBC\xC3\x9F" "e, a UTF-8 file with CR LF and no marks at all: " + prose + "\r\n",
      repeated("\xE2\x94\x80", 90) + "\nTitle " + repeated("\xE2\x94\x80", 10) + "\n",
      "soft \xE2\x88\x99 bullet in the text\nhyphen at the end \xE2\x94\x80\n",
      "mixed\r\nline\nends\rand CR alone\n",
      "page one\n\x0C page two starts on the form feed's line\n\x0C",
      "old end-of-file padding\n\x1A\x1A",
      "Latin-1: caf\xE9, na\xEFve, o\xF9 est-il ?\n" + prose,
      repeated("http://example.org/a-very-long-address/", 5) + "\n" + prose,
  };
  for (const FormatChoice& choice : {Utf8Locale, CLocale}) {
    for (const std::string& bytes : cases) {
      Editing e(choice);
      ASSERT_NO_THROW(e.load(bytes)) << bytes;
      EXPECT_EQ(e.h.ed.doc.format.form, DocumentForm::Plain) << bytes;
      e.h.run("<PgDn><PgDn><PgUp><Home><Home><Down><A-r>");
      EXPECT_FALSE(e.asked_for_hyphen()) << bytes;
      e.save_over();
      EXPECT_EQ(e.saved(), bytes) << "locale UTF-8: " << choice.utf8_locale;
    }
  }
}

// The word that passes the right margin goes to the next line whole, and
// the blanks where a line wraps are only off the screen.
TEST(PlainForm, WrapsOnTheScreenOnly) {
  Editing e(Utf8Locale);
  e.load(repeated("x", 55) + " straddling\n" + ToWrap + "  Next\n");
  EXPECT_EQ(e.h.row(0), "         " + repeated("x", 55));
  EXPECT_EQ(e.h.row(1), "         straddling");
  EXPECT_EQ(e.h.row(2), "         " + ToWrap);
  EXPECT_EQ(e.h.row(3), "         Next");
  e.h.run("<A-d>*.*<Enter>");
  EXPECT_NE(e.h.row(1).find("Format: UTF-8, LF, plain"), std::string::npos) << e.h.row(1);
}

// A line made short again takes back the words after its wrap with the
// blanks that stood between them; saved, they are all there.
TEST(PlainForm, AJoinedLineGetsItsBlanksBack) {
  Editing e(Utf8Locale);
  e.load(ToWrap + "   Next words\n");
  EXPECT_EQ(e.h.row(1), "          Next words");  // the third blank starts it
  // Without bbbbbbb, the blank before it and the three after it stand
  // between the a's and Next, which now ends the line.
  e.h.run("<C-Right><Del><Del><Del><Del><Del><Del><Del><A-r>");
  EXPECT_EQ(e.h.row(0), "         " + repeated("a", 50) + "    Next");
  EXPECT_EQ(e.h.row(1), "         words");
  e.save_over();
  EXPECT_EQ(e.saved(), repeated("a", 50) + "    Next words\n");
}

// Two line ends that an edit brings together stay two: a CR alone before
// an LF, and a page break with text after it on its line before a new
// hard return, are written whole instead of reading back as one.
TEST(PlainForm, LineEndsBroughtTogetherStayApart) {
  struct Case {
    const char* file;
    const char* keys;
    const char* saved;
  };
  const Case cases[] = {
      {"a\rb\nc\n", "<Down><Del>", "a\r\n\nc\n"},
      {"a\rb\r\nc\n", "<Down><Del>", "a\r\r\nc\n"},
      {"\fx\n", "<Right><Enter>", "\f\n\nx\n"},
  };
  for (const Case& c : cases) {
    Editing e(Utf8Locale);
    e.load(c.file);
    e.save_over(c.keys);
    EXPECT_EQ(e.saved(), c.saved) << c.file;
  }
}

// A paragraph typed into a plain document is one line of the file; a word
// typed past the margin still asks where its hyphen goes, and is saved
// whole.
TEST(PlainForm, TypedTextIsSavedAsItWasTyped) {
  Editing e(Utf8Locale);
  e.h.ed.DocumentName.assign("in.txt");
  const std::string words = repeated("typed words ", 8);
  e.h.run(words + "<Enter>");
  EXPECT_TRUE(e.h.platform.sounds().empty());
  // The prompt sounds the bell; Esc leaves the hyphen at the margin.
  e.h.run(repeated("w", 50) + " hyphenatedwords<Esc><Enter>");
  EXPECT_EQ(e.h.platform.sounds().size(), 1u);
  EXPECT_EQ(e.h.row(2), "         " + repeated("w", 50) + " hyphenatedword-");
  // A tab typed past the wrap column starts the next line, and is a tab.
  e.h.run(repeated("v", 50) + " abcdefghij<Tab>tabbed<Enter>");
  e.h.run("<A-s><Enter>");
  EXPECT_EQ(e.saved(), words + "\n" + repeated("w", 50) + " hyphenatedwords\n" + repeated("v", 50) +
                           " abcdefghij\ttabbed\n");
}

// --form marked keeps the marks a plain file lacks; --form plain reads a
// PC document's bytes as they are.
TEST(PlainForm, TheFormCanBeChosen) {
  Editing marked({Reading::Auto, std::nullopt, true, DocumentForm::Marked});
  marked.load(ToWrap + " Next\n");
  marked.save_over();
  EXPECT_EQ(marked.saved(), ToWrap + "\xE2\x88\x99\nNext\n");

  const std::string pc = ToWrap + " caf\x82 Next\r\n";
  Editing plain({Reading::Auto, std::nullopt, false, DocumentForm::Plain});
  plain.load(pc);
  plain.save_over();
  EXPECT_EQ(plain.saved(), pc);
  // The block file keeps its own format: Enter alone loads it as it is,
  // here inside the first line.
  plain.dir.write("!BLOCK.TXT", "one two\r\r\n\tthree\r\n");
  plain.h.run("<A-l><Enter>");
  plain.save_over();
  EXPECT_EQ(plain.saved(), repeated("a", 50) + " one two\r\n\tthree\r\nbbbbbbb caf\x82 Next\r\n");
}

}  // namespace
}  // namespace quillora
