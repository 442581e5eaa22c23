#include "files/document_format.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/disk.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"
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
  h.ed.CurrentNode = h.ed.HeadNode;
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
      {"A\x0C"
       "B\r\n",
       "A [page]"},  // the rest of the line after 0x0C is passed over
      {"x\xF9\r\ny\r\n", "x [soft] y [ret]"},
      {"x\xF8\ny\n", "x [soft] y [ret]"},
      {"x\xF8y\xF8\n", "x\xF8y [soft]"},
      {"x\xF8", "x\xF8"},
      {"x\xC4\r\ny\r\n", "x [hyph] y [ret]"},
      {"ab\x1A"
       "cd\n",
       "ab"},
      {std::string("ab\0cd\nef\n", 9), "ab ef [ret]"},  // 0x00 ends its piece
      // Words are cut after 59 characters, with a soft break.
      {x(70) + "\n", x(59) + " [soft] " + x(11) + " [ret]"},
      {x(58) + "\n", x(58) + " [ret]"},
      {x(59) + "\n", x(59) + " [soft] [ret]"},
      {x(59), x(59)},
      // A 300-character line is read as pieces of 253 and 47 characters; the
      // word on the boundary ends there without a separator.
      {x(300) + "\n", x(59) + " [soft] " + x(59) + " [soft] " + x(59) + " [soft] " + x(59) +
                          " [soft] " + x(17) + " " + x(47) + " [ret]"},
      // A cut that falls on the end of a piece adds no soft break.
      {x(193, 'b') + " " + x(59, 'c') + "\n", x(59, 'b') + " [soft] " + x(59, 'b') + " [soft] " +
                                                  x(59, 'b') + " [soft] " + x(16, 'b') + " [_] " +
                                                  x(59, 'c') + " [ret]"},
  };
  for (const Case& c : cases) EXPECT_EQ(elements_of(c.bytes), c.chain) << c.bytes;
}

// Writes the document of the picture and returns the file's bytes.
std::string bytes_of(const std::string& picture) {
  TempDir dir;
  Harness h;
  h.load_chain(picture);
  TextWriter file = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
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

TEST(DocumentFormat, WrittenDocumentsReadBackTheSame) {
  const std::string picture =
      "Dear [_] Sir, [ret] [ret] [tab] the [_] " + x(40) + " [soft] end [hyph] ing [page] p2 [ret]";
  EXPECT_EQ(elements_of(bytes_of(picture)), picture);
}

}  // namespace
}  // namespace quillora
