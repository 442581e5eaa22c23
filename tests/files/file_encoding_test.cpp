// Files in UTF-8 or code page 437, with LF or CR LF line ends: read,
// edited and written back in the encoding and line ends they came in.
#include <gtest/gtest.h>

#include <string>

#include "files/document_format.hpp"
#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "shell/emergency_save.hpp"
#include "support/file_editing.hpp"

namespace quillora {
namespace {

using Reading = FormatChoice::Reading;

const FormatChoice Utf8Locale{Reading::Auto, std::nullopt, true};
const FormatChoice OtherLocale{Reading::Auto, std::nullopt, false};
const FormatChoice Cp437InUtf8Locale{Reading::Cp437, std::nullopt, true};

using Editing = test::FileEditing;

// Bytes 0x01-0xFF that are no line end, page break or end-of-file byte,
// in lines: no UTF-8 at all.
std::string binary_lines() {
  std::string text;
  for (int b = 1; b < 256; ++b) {
    if (b == '\r' || b == '\n' || b == '\f' || b == 0x1A) continue;
    text += static_cast<char>(b);
    if (b % 16 == 0) text += "|\n";
  }
  return text + "|\n";
}

// Loaded and saved again, a file comes back byte for byte, in whichever
// encoding and with whichever line ends it was written.
TEST(FileEncoding, LoadedAndSavedFilesAreUnchanged) {
  struct Case {
    FormatChoice choice;
    std::string bytes;
    const char* format;  // the directory's report
    const char* row;     // the first screen row
  } cases[] = {
      {Utf8Locale, "Café naïve, déjà vu.\nGrüße aus Köln.\n", "UTF-8, LF, plain",
       "         Café naïve, déjà vu."},
      {Utf8Locale, "Straße\r\n╔══╗ ½ °C\r\n", "UTF-8, CR LF, plain", "         Straße"},
      {OtherLocale, "Grüße\n", "UTF-8, LF, plain", "         Grüße"},
      // Characters code page 437 lacks: the bytes as they are.
      {Utf8Locale, "Příliš žluťoučký kůň úpěl ďábelské ódy.\n", "CP437, LF, plain",
       "         P┼Ö├¡li┼í ┼╛lu┼Ñou─ìk├╜ k┼»┼ê ├║p─¢l ─Å├íbelsk├⌐ ├│dy."},
      {Utf8Locale, binary_lines(), "CP437, LF, plain", nullptr},
      {Utf8Locale, "\xC9\xCD\xBB caf\x82\r\n", "CP437, CR LF, marked", "         ╔═╗ café"},
      {Cp437InUtf8Locale, "Café\n", "CP437, LF, plain", "         Caf├⌐"},
      // A degree sign at a line's end is no old soft break in UTF-8.
      {Utf8Locale, "It is 25°\nor more.\n", "UTF-8, LF, plain", "         It is 25°"},
  };
  for (const Case& c : cases) {
    Editing e(c.choice);
    e.dir.write("in.txt", c.bytes);
    e.load("in.txt");
    if (c.row) {
      EXPECT_EQ(e.h.row(0), c.row) << c.bytes;
    }
    e.save_over();
    EXPECT_EQ(e.dir.read("in.txt"), c.bytes) << c.format;
    e.h.run("<A-d>*.*<Enter>");
    EXPECT_NE(e.h.row(1).find(std::string("Format: ") + c.format), std::string::npos)
        << e.h.row(1);
  }
}

// The break markers are the same bytes in UTF-8: in a marked document a
// soft break reads "∙" and a hyphen break "─" at a line's end; elsewhere
// they are text.
TEST(FileEncoding, BreakMarkersInUtf8) {
  const std::string bytes = "soft∙\nhyphen─\nated ─ ∙ \n";
  Editing e({Reading::Auto, std::nullopt, true, DocumentForm::Marked});
  e.dir.write("in.txt", bytes);
  TextReader reader;
  e.h.disk.open_reader(e.h.disk.resolve("in.txt"), reader);
  reader.read_as(Encoding::Utf8);
  e.h.ed.cursor.node = e.h.ed.doc.head;
  insert_file_elements(e.h.ed, reader);
  EXPECT_EQ(e.h.chain(), "soft [soft] hyphen [hyph] ated [_] \xC4 [_] \xF9 [_] [ret]");

  TextWriter writer = e.h.disk.open_writer(e.h.disk.resolve("out.txt"));
  writer.set_format({Encoding::Utf8, LineEnds::Lf});
  EXPECT_EQ(write_document(e.h.ed, writer), WriteFailure::None);
  ASSERT_TRUE(writer.finish());
  EXPECT_EQ(e.dir.read("out.txt"), bytes);
}

// A typed é is saved in the document's encoding, so a file never ends up
// in two.
TEST(FileEncoding, TypedCharactersAreSavedInTheDocumentsEncoding) {
  struct Case {
    FormatChoice choice;
    const char* file;  // nullptr: a new document
    std::string saved;
  } cases[] = {
      {Utf8Locale, nullptr, "\xC3\xA9\n"},
      {Utf8Locale, "plain\n", "\xC3\xA9plain\n"},
      {OtherLocale, nullptr, "\x82\r\n"},
      {OtherLocale, "plain\r\n", "\x82plain\r\n"},
      {Cp437InUtf8Locale, nullptr, "\x82\r\n"},
      {Cp437InUtf8Locale, "plain\n", "\x82plain\n"},
      // A file read byte for byte stays bytes.
      {Utf8Locale, "\xC5\x99\n", "\x82\xC5\x99\n"},
  };
  for (const Case& c : cases) {
    Editing e(c.choice);
    e.h.ed.DocumentName.assign("doc.txt");
    if (c.file) {
      e.dir.write("doc.txt", c.file);
      e.load("doc.txt");
    }
    e.save_over("<Char-130>");
    EXPECT_EQ(e.dir.read("doc.txt"), c.saved) << (c.file ? c.file : "new");
  }
}

TEST(FileEncoding, LineEndsChosenOnTheCommandLineWin) {
  Editing e({Reading::Auto, LineEnds::CrLf, true});
  e.dir.write("doc.txt", "one\ntwo\n");
  e.load("doc.txt");
  e.save_over();
  EXPECT_EQ(e.dir.read("doc.txt"), "one\r\ntwo\r\n");
}

// Text loaded into a document that holds text takes the document's
// format; so does the block file loaded into an empty one.
TEST(FileEncoding, OnlyTheFileADocumentIsNamedAfterGivesItsFormat) {
  Editing e(Utf8Locale);
  e.dir.write("doc.txt", "Caf\xC3\xA9\n");
  e.dir.write("old.txt", "\x82t\x82\r\n");
  e.load("doc.txt");
  e.h.run("<A-l>old.txt<Enter>");
  e.h.ed.DocumentName.assign("doc.txt");
  e.save_over();
  EXPECT_EQ(e.dir.read("doc.txt"), "Café\nété\n");

  Editing block(Utf8Locale);
  block.dir.write("!block.txt", "\x82t\x82\r\n");
  block.h.run("<A-l><Enter><A-s>new.txt<Enter>");
  EXPECT_EQ(block.dir.read("new.txt"), "\xC3\xA9t\xC3\xA9\n");
}

// Block files keep CR LF; their characters and a rescued document follow
// the document.
TEST(FileEncoding, BlockFilesAndRescuesUseTheDocumentsEncoding) {
  Editing e(Utf8Locale);
  e.dir.write("doc.txt", "Grüße\n");
  e.load("doc.txt");
  e.h.run("<A-b><End>1<Enter><Home><Left><C-End>été");
  EXPECT_EQ(e.dir.read("!block.txt"), "Grüße\r\n");
  EmergencySave rescue = save_for_emergency(e.h.ed);
  EXPECT_EQ(e.dir.read(rescue.path), "été\n");
}

}  // namespace
}  // namespace quillora
