#include "files/document_format.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/disk.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "support/file_size_limit.hpp"
#include "support/harness.hpp"
#include "support/resident_pages.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

std::string x(std::size_t n, char c = 'x') {
  return std::string(n, c);
}

// The elements that the bytes of a file become, read into an empty
// document.
std::string elements_of(const std::string& bytes) {
  TempDir dir;
  dir.write("in.txt", bytes);
  Harness h;
  TextReader file;
  EXPECT_EQ(h.disk.open_reader(h.disk.resolve("IN.TXT"), file), OpenResult::Opened);
  h.ed.cursor.node = h.ed.doc.head;
  EXPECT_EQ(insert_file_elements(h.ed, file), ReadEnd::EndOfFile);
  return h.chain();
}

TEST(DocumentFormat, FileBytesBecomeElements) {
  struct Case {
    std::string bytes;
    std::string chain;
  } cases[] = {
      {"one two\r\nthree\r\n", "one [_] two [ret] three [ret]"},
      {"a\tb\n\n", "a [tab] b [ret] [ret]"},
      {"  a\n", "[_] [_] a [ret]"},
      {"last", "last"},
      {"", ""},
      // Line ends: CRs before an LF are dropped; a CR before anything else
      // ends a line by itself, one line for each CR.
      {"a\r\r\nb", "a [ret] b"},
      {"a\rb\r\rc\r", "a [ret] b [ret] [ret] c [ret]"},
      // A page break takes the line end after it; text after it on its
      // line starts the new page.
      {"A\x0C\r\nB\r\n", "A [page] B [ret]"},
      {"A\x0C"
       "B\r\n",
       "A [page] B [ret]"},
      {"\x0C\x0C\r\n", "[page] [page]"},
      // 0xF9 and 0xC4 are breaks only at the end of a line.
      {"x\xF9\r\ny\r\n", "x [soft] y [ret]"},
      {"x\xF9\ry", "x [soft] y"},
      {"x\xC4\r\ny\r\n", "x [hyph] y [ret]"},
      {"x\xC4y \xF9z\r\n", "x\xC4y [_] \xF9z [ret]"},
      {"x\xC4 \xF9 \xC4", "x\xC4 [_] \xF9 [_] \xC4"},
      {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85\n",
       "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 [_] g\xC4\x99\xC5\x9Bl\xC4\x85 [ret]"},
      // 0xF8 is a soft break only before a bare LF: Quillora's own CR LF
      // files keep a degree sign at a paragraph's end.
      {"x\xF8\ny\n", "x [soft] y [ret]"},
      {"20\xF8\r\nnext\r\n", "20\xF8 [ret] next [ret]"},
      {"x\xF8y\xF8\n", "x\xF8y [soft]"},
      {"x\xF8", "x\xF8"},
      // 0x1A ends the file only as padding at its end.
      {"ab\x1A\x1A", "ab"},
      {"ab\r\n\x1A", "ab [ret]"},
      {"ab\x1A"
       "cd\n",
       "ab\x1A"
       "cd [ret]"},
      {"a\x1A\rb", "a\x1A [ret] b"},
      // A word longer than a line is cut after 59 characters; the cut is
      // no text. A word of exactly 59 characters is not cut.
      {x(70) + "\n", x(59) + " [cut] " + x(11) + " [ret]"},
      {x(59) + "\n", x(59) + " [ret]"},
      {x(59), x(59)},
      {x(300) + "\n", x(59) + " [cut] " + x(59) + " [cut] " + x(59) + " [cut] " + x(59) +
                          " [cut] " + x(59) + " [cut] " + x(5) + " [ret]"},
      // What Quillora wrote after a 59-character word reads back as it was.
      {x(59) + "\xF9\r\n" + x(21) + "\r\n", x(59) + " [soft] " + x(21) + " [ret]"},
  };
  for (const Case& c : cases) EXPECT_EQ(elements_of(c.bytes), c.chain) << c.bytes;
}

// The file is read a piece of 64 KB at a time: line ends, breaks, padding
// and long words read the same wherever a piece ends among their bytes.
TEST(DocumentFormat, PiecesOfTheFileJoinWithoutSeams) {
  constexpr std::size_t Piece = 1 << 16;
  const std::string tails[] = {
      "x\xF9\r\ny",     "x\xC4\ny",       "x\xF8\ny",      "x\xF9\r",
      "a\r\r\nb",       "a\r\rb",         "\x0C\r\nB",    "\x0C\r\r\nB",
      "ab\x1A\x1A",     "ab\x1A\x1A" "cd", "a\xF9z\xC4 b",  x(70) + "\n",
      x(59) + "\xF9\r\n" + x(3),
  };
  const std::size_t seams[] = {0, 1, 2, 3, 9, 30, 60};
  for (const std::string& tail : tails) {
    for (std::size_t before_seam : seams) {
      // Line ends alone lead up to the tail, which then begins a line.
      std::size_t lead = Piece - before_seam;
      std::string expected;
      for (std::size_t i = 0; i < lead; ++i) expected += "[ret] ";
      expected += elements_of(tail);
      EXPECT_EQ(elements_of(std::string(lead, '\n') + tail), expected)
          << tail << " from " << before_seam << " bytes before the seam";
    }
  }
}

// Plain text (words, blanks, LF and CR LF) over many of the page index's
// runs: the chain it loads into, and the chain and pool accounts when
// memory runs out part of the way, anywhere in a word, a blank or a line.
TEST(DocumentFormat, PlainTextLoadsWholeOrUpToWhereMemoryRanOut) {
  std::string text, chain;
  const std::string words[] = {"a", "to", "the", "quick", x(16), x(17), x(59)};
  for (int i = 0; i < 700; ++i) {
    const std::string& word = words[i % 7];
    text += word;
    chain += word + " ";
    bool line_end = i % 9 == 8;
    text += line_end ? (i % 2 ? "\r\n" : "\n") : (i % 5 ? " " : "  ");
    chain += line_end ? "[ret] " : (i % 5 ? "[_] " : "[_] [_] ");
  }
  chain.pop_back();
  TempDir dir;
  dir.write("in.txt", text);
  auto load = [&](Harness& h) {
    TextReader file;
    EXPECT_EQ(h.disk.open_reader(h.disk.resolve("IN.TXT"), file), OpenResult::Opened);
    h.ed.cursor.node = h.ed.doc.head;
    return insert_file_elements(h.ed, file);
  };
  Harness whole;
  ASSERT_EQ(load(whole), ReadEnd::EndOfFile);
  EXPECT_EQ(whole.chain(), chain);
  EXPECT_EQ(check_document(whole.ed), "");
  const std::size_t needed = whole.ed.doc.pool.capacity() - whole.ed.doc.pool.free_bytes();
  for (std::size_t pool = needed - 1; pool > needed - 4000; pool -= 37) {
    Harness h(pool);
    h.keys("<Esc>");  // the out-of-memory message
    ASSERT_EQ(load(h), ReadEnd::OutOfMemory) << pool;
    EXPECT_EQ(check_document(h.ed), "") << pool;
    std::string part = h.chain();
    EXPECT_EQ(chain.compare(0, part.size(), part), 0) << pool << ": " << part.substr(part.size() - 40);
  }
}

// A file read into the middle of a document whose lines have been counted.
TEST(DocumentFormat, PlainTextGoesInBetweenCountedLines) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "one two three\n";
  TempDir dir;
  dir.write("in.txt", text);
  Harness h;
  h.load_chain("first [ret] last [ret]");
  h.put_cursor(1, 0, 5);  // on the first line's end: the file goes in after it
  EXPECT_EQ(line_in_page(h.ed), 1);
  TextReader file;
  ASSERT_EQ(h.disk.open_reader(h.disk.resolve("IN.TXT"), file), OpenResult::Opened);
  ASSERT_EQ(insert_file_elements(h.ed, file), ReadEnd::EndOfFile);
  EXPECT_EQ(check_document(h.ed), "");
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "one [_] two [_] three [ret] ";
  EXPECT_EQ(h.chain(), "first [ret] " + lines + "last [ret]");
}

// Writes the document of the picture and returns the file's bytes.
std::string bytes_of(const std::string& picture, FileFormat format = {}) {
  TempDir dir;
  Harness h;
  h.load_chain(picture);
  TextWriter file = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  file.set_format(format);
  EXPECT_EQ(write_document(h.ed, file), WriteFailure::None);
  EXPECT_TRUE(file.finish());
  return dir.read("OUT.TXT").value_or("(none)");
}

TEST(DocumentFormat, ElementsBecomeLinesEndingInCrLf) {
  std::string long_line;
  for (int i = 0; i < 100; ++i) long_line += "word [_] ";
  struct Case {
    std::string picture;
    std::string bytes;
  } cases[] = {
      {"one [_] two [ret] three [soft] four", "one two\r\nthree\xF9\r\nfour\r\n"},
      {"", ""},
      {"a [ret]", "a\r\n"},
      {"[ret] [ret]", "\r\n\r\n"},
      {"a [page] b", "a\x0C\r\nb\r\n"},
      {"a [hyph] b [tab] c", "a\xC4\r\nb\tc\r\n"},
      {"a [_]", "a \r\n"},
      // A cut inside a long word is no text.
      {"ab [cut] cd [ret]", "abcd\r\n"},
      // A line whose text ends in a break byte keeps it text with a blank.
      {"x\xF9 [ret] \xC4", "x\xF9 \r\n\xC4 \r\n"},
      // A line longer than the edit buffer is written whole.
      {long_line + "end",
       [] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "word ";
         return s + "end\r\n";
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(bytes_of(c.picture), c.bytes) << c.picture;
}

// Texts are copied eight bytes at a time: a word of any length, with a
// byte that is no plain ASCII at any place in it, comes out whole.
TEST(DocumentFormat, WordsAreWrittenWholeWhereverTheirOtherBytesLie) {
  for (std::size_t length : {1, 7, 8, 9, 16, 17, 135}) {
    for (std::size_t at = 0; at <= length; ++at) {
      // The places in the first few words tell as much as all of them.
      if (at > 17 && at + 1 < length) continue;
      std::string word = x(length);
      std::string utf8 = word;
      if (at < length) {
        word[at] = '\x82';
        utf8.replace(at, 1, "\xC3\xA9");
      }
      EXPECT_EQ(bytes_of(word + " [ret]"), word + "\r\n") << length << " " << at;
      EXPECT_EQ(bytes_of(word + " [ret]", {Encoding::Utf8, LineEnds::Lf}), utf8 + "\n")
          << length << " " << at;
    }
  }
}

// `lead` blanks, then `count` times `unit`: the picture of a document
// larger than the 64 KB file buffer, and the bytes it becomes.
std::string repeated(std::size_t lead, const std::string& blank, const std::string& unit,
                     int count) {
  std::string s;
  for (std::size_t i = 0; i < lead; ++i) s += blank;
  for (int i = 0; i < count; ++i) s += unit;
  return s;
}
constexpr int Lines = 2800;
const std::string LinePicture = "abcdefg [_] abcdefghijklmno [ret] ";
constexpr int EmptyLines = 40000;

// Words of printable ASCII and blanks go straight into the file's buffer,
// eight bytes at a time; other texts and the line ends go through the
// file. Blanks before the document move where the buffer fills across
// every byte of a seven-byte word (one chunk with its NUL), a fifteen-byte
// one (two chunks), a blank and a line end.
TEST(DocumentFormat, TextComesOutWholeWhereverTheBufferFills) {
  const std::string line = "abcdefg abcdefghijklmno";
  for (std::size_t lead = 0; lead <= line.size() + 2; ++lead) {
    EXPECT_EQ(bytes_of(repeated(lead, "[_] ", LinePicture, Lines)),
              repeated(lead, " ", line + "\r\n", Lines))
        << lead;
    if (lead > 2) continue;
    // The other formats differ in the line ends only. Line ends alone
    // fill the buffer too; CR LF may straddle its end.
    EXPECT_EQ(bytes_of(repeated(lead, "[_] ", LinePicture, Lines), {Encoding::Utf8, LineEnds::Lf}),
              repeated(lead, " ", line + "\n", Lines))
        << lead;
    EXPECT_EQ(bytes_of(repeated(lead, "[_] ", "[ret] ", EmptyLines)),
              repeated(lead, " ", "\r\n", EmptyLines))
        << lead;
  }
}

// Bytes below a blank, 0x7F and an LF inside a word, after plain bytes in
// the same word: each format writes them as it has them.
TEST(DocumentFormat, WordsWithControlBytesAreWrittenAsTheFormatHasThem) {
  struct Case {
    std::string picture;
    std::string crlf;
    std::string utf8_lf;
  } cases[] = {
      {"a\x01z [_] \x7F [ret]", "a\x01z \x7F\r\n", "a\x01z \x7F\n"},
      {"abcdefgh\x1B [_] abcdefghijklmno\x02", "abcdefgh\x1B abcdefghijklmno\x02\r\n",
       "abcdefgh\x1B abcdefghijklmno\x02\n"},
      {"abcdefghij\nk [ret]", "abcdefghij\r\nk\r\n", "abcdefghij\nk\n"},
      {"abcdefghi\xF9z", "abcdefghi\xF9z\r\n", "abcdefghi\xE2\x88\x99z\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bytes_of(c.picture), c.crlf) << c.picture;
    EXPECT_EQ(bytes_of(c.picture, {Encoding::Utf8, LineEnds::Lf}), c.utf8_lf) << c.picture;
  }
}

WriteFailure failure_writing(const std::string& picture) {
  TempDir dir;
  Harness h;
  h.load_chain(picture);
  test::FileSizeLimit limit(1000);
  TextWriter file = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  return write_document(h.ed, file);
}

// A file that takes no more than 1000 bytes: the first flush of the
// buffer fails. It is flushed before a text that might not fit, so the
// failure is the line text's wherever the buffer fills; only a document
// of empty lines fills it at a line end.
TEST(DocumentFormat, AFailedWriteIsReportedWhereTheBufferIsFlushed) {
  for (std::size_t lead = 0; lead < 25; ++lead) {
    EXPECT_EQ(failure_writing(repeated(lead, "[_] ", LinePicture, Lines)), WriteFailure::LineText)
        << lead;
  }
  EXPECT_EQ(failure_writing(repeated(0, "", "[ret] ", EmptyLines)), WriteFailure::LineEnd);
}

TEST(DocumentFormat, WrittenDocumentsReadBackTheSame) {
  const std::string picture =
      "Dear [_] Sir, [ret] [ret] [tab] the [_] " + x(40) + " [soft] end [hyph] ing [page] p2 [ret]";
  EXPECT_EQ(elements_of(bytes_of(picture)), picture);
}

// A large file's load has the pool's next pages given memory on another
// thread: the document reads back the same, and no page past those the
// load filled is touched.
TEST(DocumentFormat, LargeLoadsTouchNoPagePastTheirFill) {
  std::string bytes;
  // Only a file of 32 MB or more is large enough for the thread.
  const std::string line = "the quick brown fox jumps over a lazy dog\r\n";
  bytes.reserve((std::size_t{33} << 20) + line.size());
  while (bytes.size() < (std::size_t{33} << 20)) bytes += line;
  TempDir dir;
  dir.write("in.txt", bytes);
  Harness h(std::size_t{256} << 20);
  TextReader file;
  ASSERT_EQ(h.disk.open_reader(h.disk.resolve("IN.TXT"), file), OpenResult::Opened);
  h.ed.cursor.node = h.ed.doc.head;
  ASSERT_EQ(insert_file_elements(h.ed, file), ReadEnd::EndOfFile);

  const std::uint8_t* pool = h.ed.doc.pool.data(NoBlock);
  EXPECT_EQ(test::resident_pages(test::large_page_up(pool + h.ed.doc.pool.untouched_from()),
                                 test::large_page_down(pool + h.ed.doc.pool.end())),
            0u);
  TextWriter out = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  EXPECT_EQ(write_document(h.ed, out), WriteFailure::None);
  EXPECT_TRUE(out.finish());
  EXPECT_TRUE(dir.read("OUT.TXT") == bytes);
}

}  // namespace
}  // namespace quillora
