/*
 * Runs typewriter mode from the first key to the last and compares the bytes the printer received.
 * The first key answers the question about special print codes: y leads to codes entered one at a
 * time, n to lines edited before they are sent.
 */
#include "print/typewriter.hpp"

#include <gtest/gtest.h>

#include "print/print_fixture.hpp"

namespace quillora {
namespace {

struct Typewriter : test::PrintFixture, ::testing::Test {
  // The keys through typewriter mode, and what the printer received.
  std::string type(const char* keys) {
    // Emptied so that the bytes of the case before do not count for this one.
    dir.write("printer.out", "");
    h.keys(keys);
    typewriter_command(h.ed, h.print);
    h.print.printer.finish();
    return dir.read("printer.out").value_or("");
  }
};

TEST_F(Typewriter, SpecialCodes) {
  struct Case {
    // One or two digits are sent as the byte of that value, so 27 gives "\x1b"; other entries go
    // out as text.
    const char* keys;
    std::string sent;
  } cases[] = {
      {"y27<Enter><Esc>", "\x1b"},
      {"y12<Enter><Esc>", "\f"},
      {"y0<Enter><Enter><Esc>", ""},  // 0 and nothing send nothing
      {"y100<Enter><Esc>", "100"},    // three digits go as typed
      {"yA<Enter><Esc>", "A"},
      {"y1234567<Enter><Esc>", "12345"},    // five characters at most
      {"y<BS>1x<BS><Enter><Esc>", "\x01"},  // Backspace on nothing does nothing
      {"y2<Enter>7<Enter><Esc>", "\x02\x07"},
  };
  for (const Case& c : cases) EXPECT_EQ(type(c.keys), c.sent) << c.keys;
  // The mode leaves channel 0 selected, whereas giving up before it begins, tested below, leaves
  // channel 1.
  EXPECT_EQ(h.print.channel, 0);
}

TEST_F(Typewriter, TypedLines) {
  struct Case {
    const char* keys;
    std::string sent;
  } cases[] = {
      {"nHello<Enter><Esc>", "Hello\r\n"},
      {"n<Enter><Esc>", ""},
      {"nabc<Esc>", "abc\r\n"},  // Esc sends the line before leaving
      {"none<Enter>two<Esc>", "one\r\ntwo\r\n"},
      {"nabc<Left><Left>X<Esc>", "aXbc\r\n"},
      {"n<Ins>abc<Left><Left>X<Right>YZ<Esc>", "aXcYZ\r\n"},  // replace mode
      {"nabc<Left><Left><Del><BS>d<Esc>", "dc\r\n"},
      {"nab<Left><Left><Left><BS><Right><Right><Right>c<Esc>", "abc\r\n"},
  };
  for (const Case& c : cases) {
    // Set again for each case because the one with Ins leaves replace mode on. There, two Lefts
    // put the cursor on b, X replaces it, Right passes c, and YZ is added at the end.
    h.ed.InsertMode = true;
    EXPECT_EQ(type(c.keys), c.sent) << c.keys;
  }
}

TEST_F(Typewriter, TheSixtyEighthCharacterIsRefused) {
  std::string keys = "n" + std::string(68, 'x');
  h.keys(keys);
  // The keys run out with the line still open, so the screen shows 67 characters and the cursor at
  // column 68.
  EXPECT_THROW(typewriter_command(h.ed, h.print), RunEnded);
  EXPECT_EQ(h.menu_row(0).substr(69), "Col 68");
  EXPECT_EQ(h.menu_row(1), "  Type: " + std::string(67, 'x'));
  EXPECT_EQ(h.menu_row(2).substr(0, 14), "  Insert Mode ");
}

TEST_F(Typewriter, NoModeWhileAJobPrintsOrWhenThePrinterIsGivenUp) {
  h.print.printer.set_destination("");
  for (const char* keys : {"<Esc>", "x<Esc>"}) {  // out of paper, then busy
    h.keys(keys);
    typewriter_command(h.ed, h.print);
    EXPECT_EQ(h.print.channel, 1) << keys;
  }
  h.keys("xx");  // going on anyway
  EXPECT_THROW(typewriter_command(h.ed, h.print), RunEnded);
  EXPECT_NE(h.menu_row(1).find("special print codes"), std::string::npos);

  // Only the flag is set, as the mode refuses on that alone; no spool file or real job stands
  // behind it.
  h.print.job.active = true;
  EXPECT_THROW(typewriter_command(h.ed, h.print), RunEnded);
  EXPECT_NE(h.menu_row(1).find("Printer is busy...press key to continue"), std::string::npos);
  h.print.job.active = false;
}

}  // namespace
}  // namespace quillora
