/*
 * Sends characters to the printer directly, with no spool file or job between. sent() closes what
 * was written and reads the file back, so it comes after the calls under test.
 */
#include "print/printer_channel.hpp"

#include <gtest/gtest.h>

#include "print/print_fixture.hpp"

namespace quillora {
namespace {

struct PrinterChannel : test::PrintFixture, ::testing::Test {
  std::string sent() {
    h.print.printer.end_job();
    h.print.printer.finish();
    return dir.read("printer.out").value_or("");
  }
};

TEST_F(PrinterChannel, TabsBecomeBlanksToTheNextMultipleOfEight) {
  struct Case {
    std::string text, sent;
  } cases[] = {
      {"a\tb", "a       b"},
      {"\tx", "        x"},
      {"12345678\t|", "12345678        |"},
      {"", ""},
  };
  for (const Case& c : cases) {
    dir.write("printer.out", "");
    // The column starts at 0 for each case: had the nine columns of "a\tb" carried over, the tab
    // in "\tx" would give seven blanks instead of eight.
    printer_put_string(h.ed, h.print, c.text);
    EXPECT_EQ(sent(), c.sent) << c.text;
  }
}

TEST_F(PrinterChannel, LineEndsAndFormFeeds) {
  printer_newline(h.ed, h.print);
  printer_form_feed(h.ed, h.print);
  EXPECT_EQ(sent(), "\r\n\f");
}

TEST_F(PrinterChannel, OnlyZeroAndOneSelectAChannel) {
  struct Case {
    // The order matters: 2 and -1 must leave the channel chosen before them, first 0 and then 1.
    int asked, channel;
  } cases[] = {{0, 0}, {2, 0}, {-1, 0}, {1, 1}, {2, 1}};
  for (const Case& c : cases) {
    set_printer_channel(h.print, c.asked);
    EXPECT_EQ(h.print.channel, c.channel) << c.asked;
  }
}

TEST_F(PrinterChannel, TheServiceChannelReportsTheStatusTheSystemOneZero) {
  printer_status(h.print);
  EXPECT_EQ(printer_put_char(h.ed, h.print, 'a'), PRINTER_READY);
  set_printer_channel(h.print, 0);
  EXPECT_EQ(printer_put_char(h.ed, h.print, 'b'), 0);
  EXPECT_EQ(sent(), "ab");
}

}  // namespace
}  // namespace quillora
