// Background printing as the running program has it: the print job goes on
// while the program waits for a key, whatever it waits in.
#include "print/background.hpp"

#include <gtest/gtest.h>

#include "print/print_fixture.hpp"

namespace quillora {
namespace {

// A printer that is a file, with the print job attached to the key waits
// as the program attaches it.
struct Printing : test::PrintFixture {
  Printing() {
    h.ed.background = &job;
    h.platform.set_background_probe([this] { return job.busy(); });
    h.load_chain(numbered_lines(1, 80));
  }
  // What the printer gets from the whole document, printed in one go.
  std::string whole_printout() {
    std::string bytes = print();
    dir.write("printer.out", "");
    return bytes;
  }
  bool shows(const std::string& text) const {
    for (int r = 0; r < Screen::Rows; ++r) {
      if (h.row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }

  PrintBackground job{h.ed, h.print};
};

// Alt-P 1 starts the job, and the keys after it open a prompt whose wait
// finds no key: the rest of the document is printed while the prompt stands.
TEST(PrintingInTheBackground, GoesOnWhilePromptsWaitForTheirKey) {
  struct Case {
    const char* keys;
    const char* shown;  // the prompt, still on the screen
  } cases[] = {
      {"<A-p>", "Print Action:"},
      {"<A-t>", "Printer is busy...press key to continue"},
      {"<A-b>", "Block"},
      {"<A-f>", "Find"},
      {"<A-q>", "Save"},
  };
  for (const Case& c : cases) {
    Printing p;
    const std::string expected = p.whole_printout();
    p.h.run(std::string("<A-p>1") + c.keys);
    EXPECT_TRUE(p.shows(c.shown)) << c.keys;
    EXPECT_FALSE(p.h.print.job.active) << c.keys;
    EXPECT_TRUE(p.dir.read("printer.out") == expected) << c.keys;
  }
}

}  // namespace
}  // namespace quillora
