// Spooling and the print job: where the spool file lives, what happens
// when the disk or the printer fails, cancelling, and a job that goes on
// while a new document starts.
#include "print/print_job.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "print/background.hpp"
#include "print/job_control.hpp"
#include "print/print_fixture.hpp"
#include "print/spooler.hpp"
#include "shell/quit.hpp"
#include "support/environment_variable.hpp"
#include "support/file_size_limit.hpp"

namespace quillora {
namespace {

using test::EnvironmentVariable;
using test::PrintFixture;
using test::sheets;

const std::string Margin(9, ' ');

struct PrintJobTest : PrintFixture, ::testing::Test {
  bool message_shown(const char* text) { return h.menu_row(1).find(text) != std::string::npos; }
  std::size_t free_bytes() const { return h.ed.doc.pool.free_bytes(); }
};

TEST_F(PrintJobTest, JustifiedLinesEndInColumn74InsideParagraphsOnly) {
  // Ten words fill a screen line (68 characters). A paragraph of two lines,
  // the second ended by its hard return, then the document's last line,
  // which reaches the wrap column without one.
  std::string ten = "word0";
  for (int i = 1; i < 10; ++i) ten += " [_] word" + std::to_string(i);
  h.load_chain(ten + " [_] end [ret] " + ten);
  const std::string plain = Margin + "word0 word1 word2 word3 word4 word5 word6 word7 word8 word9";
  const std::string wide =
      Margin + "word0  word1   word2 word3   word4 word5  word6 word7  word8 word9";
  struct Case {
    int justify;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {wide, Margin + "end", wide}},
      {0, {plain, Margin + "end", plain}},
  };
  for (const Case& c : cases) {
    dir.write("printer.out", "");
    h.print.options.right_justify = c.justify;
    auto page = sheets(print())[0];
    EXPECT_EQ(std::vector<std::string>(page.begin() + 6, page.end()), c.lines) << c.justify;
  }
}

TEST_F(PrintJobTest, TheSpoolFileLivesWhileTheJobRuns) {
  h.load_chain(numbered_lines(1, 3));
  spool_document(h.ed, h.print, 1);
  EXPECT_TRUE(h.print.job.active);
  EXPECT_TRUE(dir.exists(SpoolFileName));
  EXPECT_EQ(dir.read(SpoolFileName),
            Margin + "line1\r\n" + Margin + "line2\r\n" + Margin + "line3\r\n");
  finish_job();
  EXPECT_FALSE(dir.exists(SpoolFileName));
}

TEST_F(PrintJobTest, TheSpoolFileGoesToTheTemporaryDirectoryWhenItMust) {
  dir.make_directory("tmp");
  dir.make_directory("gone");
  EnvironmentVariable tmp("TMPDIR", dir.path() + "/tmp");
  // A current directory that was deleted takes no new file.
  std::filesystem::current_path(dir.path() + "/gone");
  std::filesystem::remove(dir.path() + "/gone");
  h.load_chain(numbered_lines(1, 1));
  spool_document(h.ed, h.print, 1);
  ASSERT_TRUE(h.print.job.active);
  EXPECT_EQ(h.print.job.spool.path().rfind(dir.path() + "/tmp/{print}.1.", 0), 0u);
  EXPECT_EQ(sheets(finish_job())[0][6], Margin + "line1");
  EXPECT_TRUE(dir.names().size() == 2);  // tmp is empty again: names are printer.out and tmp
}

TEST_F(PrintJobTest, AFileUnderTheSpoolNameIsLeftAlone) {
  dir.make_directory("tmp");
  EnvironmentVariable tmp("TMPDIR", dir.path() + "/tmp");
  dir.write(SpoolFileName, "the user's own notes\n");
  h.load_chain(numbered_lines(1, 1));
  spool_document(h.ed, h.print, 1);
  ASSERT_TRUE(h.print.job.active);
  EXPECT_EQ(h.print.job.spool.path().rfind(dir.path() + "/tmp/{print}.1.", 0), 0u);
  EXPECT_EQ(sheets(finish_job())[0][6], Margin + "line1");
  EXPECT_EQ(dir.read(SpoolFileName), "the user's own notes\n");
}

TEST_F(PrintJobTest, NoPlaceForTheSpoolFile) {
  EnvironmentVariable tmp("TMPDIR", dir.path() + "/missing");
  dir.make_directory("gone");
  std::filesystem::current_path(dir.path() + "/gone");
  std::filesystem::remove(dir.path() + "/gone");
  h.load_chain(numbered_lines(1, 1));
  EXPECT_THROW(spool_document(h.ed, h.print, 1), RunEnded);
  EXPECT_TRUE(message_shown("Please make default drive ready"));
  h.keys("x<Esc>");  // any key tries again; Esc gives up
  spool_document(h.ed, h.print, 1);
  EXPECT_FALSE(h.print.job.active);
  EXPECT_EQ(h.platform.sounds().size(), 3u);  // a bell for each try
  EXPECT_FALSE(dir.exists("printer.out"));
}

TEST_F(PrintJobTest, AFullDiskGivesUpTheSpoolFile) {
  h.load_chain(numbered_lines(1, 200));
  h.put_cursor(10, 0, 9, 5, 6, 1);
  NodeRef cursor = h.ed.cursor.node;
  h.keys("x");
  {
    test::FileSizeLimit limit(1000);
    spool_document(h.ed, h.print, 1);
  }
  EXPECT_TRUE(message_shown("Disk full, unable to print, press any key to continue."));
  EXPECT_FALSE(h.print.job.active);
  EXPECT_FALSE(dir.exists(SpoolFileName));
  EXPECT_FALSE(dir.exists("printer.out"));
  EXPECT_EQ(h.ed.cursor.node, cursor);
  EXPECT_EQ(h.ed.cursor.row, 5);
}

TEST_F(PrintJobTest, APrinterThatIsNotReadyBeforeTheJob) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    std::string destination;
    const char* keys;  // the last Esc gives up
  } cases[] = {
      {dir.path() + "/no/such/dir", "<Esc>"},
      {dir.path() + "/no/such/dir", "x<Esc>"},  // out of paper and busy: two questions
      {dir.path() + "/fifo", "x<Esc>"},         // nobody reads: busy
      {"", "<Esc>"},                            // no printer at all
  };
  h.load_chain(numbered_lines(1, 2));
  for (const Case& c : cases) {
    h.print.printer.set_destination(c.destination);
    EXPECT_THROW(spool_document(h.ed, h.print, 1), RunEnded) << c.destination;
    EXPECT_TRUE(message_shown("Make printer ready.  ESC to cancel, any key to continue..."));
    h.keys(c.keys);
    spool_document(h.ed, h.print, 1);
    EXPECT_FALSE(h.print.job.active) << c.destination;
    EXPECT_FALSE(dir.exists(SpoolFileName)) << c.destination;
  }
}

TEST_F(PrintJobTest, OutOfPaperDuringTheJob) {
  h.load_chain(numbered_lines(1, 300));
  h.print.printer.set_destination("/dev/full");
  spool_document(h.ed, h.print, 1);
  ASSERT_TRUE(h.print.job.active);
  std::size_t before = free_bytes();
  // The printer refuses its first batch: the question, a key to try again,
  // then Esc to give up.
  h.keys("x<Esc>");
  for (int i = 0; i < 1000 && h.print.job.active; ++i) print_step(h.ed, h.print);
  EXPECT_FALSE(h.print.job.active);
  EXPECT_EQ(free_bytes(), before + PrintLineBufferBytes);
  EXPECT_FALSE(dir.exists(SpoolFileName));
  // What the printer refused went with the job: nothing more to report.
  h.print.printer.finish();
  EXPECT_FALSE(h.print.printer.take_failure());
}

// A short job reaches the printer in one batch as it ends: a printer that
// refuses it then asks to be made ready, as during the job, instead of
// reporting the job as failed. Esc gives the bytes up.
TEST_F(PrintJobTest, APrinterThatRefusesTheLastBatchAsksToBeMadeReady) {
  h.load_chain(numbered_lines(1, 3));
  h.print.printer.set_destination("/dev/full");
  PrintBackground printing(h.ed, h.print);
  spool_document(h.ed, h.print, 1);
  h.keys("x");                       // try again: refused again
  h.platform.answer_with(key::Esc);  // the second question: give up
  for (int i = 0; i < 100 && printing.busy(); ++i) printing.step();
  EXPECT_FALSE(printing.busy());
  EXPECT_EQ(h.platform.last_question(),
            "Make printer ready.  ESC to cancel, any key to continue...");
  EXPECT_TRUE(h.platform.sounds().empty());  // no "Printing failed", which rings
  EXPECT_FALSE(dir.exists(SpoolFileName));
}

// Once the printer is ready again, printing goes on from the first byte it
// did not take: every byte arrives, once. The refusal comes at the end of
// a short job and in the middle of a long one.
TEST_F(PrintJobTest, MadeReadyThePrinterGetsEveryByteOnce) {
  PrintBackground printing(h.ed, h.print);
  auto run_job = [&] {
    for (int i = 0; i < 100000 && printing.busy(); ++i) printing.step();
  };
  for (int lines : {3, 300}) {
    h.load_chain(numbered_lines(1, lines));
    dir.write("printer.out", "");
    const std::string expected = print();
    dir.write("printer.out", "");
    spool_document(h.ed, h.print, 1);
    {
      test::FileSizeLimit limit(expected.size() / 2);
      EXPECT_THROW(run_job(), RunEnded) << lines;  // asked, and no key yet
    }
    h.keys("x");
    run_job();
    EXPECT_FALSE(printing.busy()) << lines;
    EXPECT_TRUE(dir.read("printer.out") == expected) << lines;
    EXPECT_FALSE(dir.exists(SpoolFileName)) << lines;
  }
}

TEST_F(PrintJobTest, ABusyPrinterHoldsTheJobUntilItTakesBytesAgain) {
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);
  h.print.printer.set_destination(dir.path() + "/fifo");
  // More than the pipe holds.
  h.load_chain(numbered_lines(1, 8000));
  spool_document(h.ed, h.print, 1);
  int held = 0;
  for (int i = 0; i < 20000 && held < 3; ++i) {
    int line = h.print.job.line_on_page;
    print_step(h.ed, h.print);
    if (h.print.job.line_on_page == line) ++held;
  }
  EXPECT_EQ(held, 3);  // steps that printed nothing: the pipe is full
  std::string got;
  char buffer[65536];
  for (int i = 0; i < 100000 && (h.print.job.active || h.print.printer.settling()); ++i) {
    if (h.print.job.active) {
      print_step(h.ed, h.print);
    } else {
      h.print.printer.settle();
    }
    ssize_t n = ::read(reader, buffer, sizeof buffer);
    if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
  }
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
    got.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(reader);
  // The same bytes as a file printer receives.
  h.print.printer.set_destination(dir.path() + "/printer.out");
  EXPECT_GT(got.size(), 150000u);
  EXPECT_TRUE(got == print());
}

TEST_F(PrintJobTest, AskingToPrintWhileAJobRunsLeavesItAlone) {
  h.load_chain(numbered_lines(1, 60));
  spool_document(h.ed, h.print, 1);
  print_step(h.ed, h.print);
  int line = h.print.job.line_on_page;
  EXPECT_THROW(spool_document(h.ed, h.print, 0), RunEnded);
  EXPECT_TRUE(message_shown("Printer is busy...press key to continue"));
  EXPECT_EQ(h.print.job.line_on_page, line);
  EXPECT_EQ(sheets(finish_job())[1][6], Margin + "line53");
}

TEST_F(PrintJobTest, CancelEndsTheJobWithAFormFeed) {
  h.load_chain(numbered_lines(1, 60));
  std::size_t before = free_bytes();
  spool_document(h.ed, h.print, 1);
  EXPECT_EQ(free_bytes(), before - PrintLineBufferBytes);
  print_step(h.ed, h.print);
  cancel_print_job(h.ed, h.print);
  EXPECT_FALSE(h.print.job.active);
  EXPECT_EQ(free_bytes(), before);
  EXPECT_FALSE(dir.exists(SpoolFileName));
  std::string got = finish_job();
  EXPECT_EQ(got, "\r\n\r\n\r\n\r\n\r\n\r\n" + Margin + "line1\r\n" + Margin + "line2\r\n\f");
  cancel_print_job(h.ed, h.print);  // nothing more without a job
  EXPECT_EQ(finish_job(), got);
}

TEST_F(PrintJobTest, TooLittleMemoryForTheLineBuffer) {
  test::Harness small(120);
  small.start_editing();
  small.load_chain("line1 [ret]");
  small.print.printer.set_destination(dir.path() + "/printer.out");
  EXPECT_THROW(spool_document(small.ed, small.print, 1), RunEnded);
  EXPECT_NE(small.menu_row(1).find("Not enough memory to print file"), std::string::npos);
  small.keys("x");
  spool_document(small.ed, small.print, 1);
  EXPECT_FALSE(small.print.job.active);
  EXPECT_FALSE(dir.exists(SpoolFileName));
  EXPECT_FALSE(dir.exists("printer.out"));
}

// The program can end while a question before the job's start waits for
// its key: the spool file goes then too.
TEST_F(PrintJobTest, EndingBeforeTheJobStartsDeletesTheSpoolFile) {
  h.load_chain(numbered_lines(1, 2));
  h.print.printer.set_destination(dir.path() + "/no/such/dir");
  EXPECT_THROW(spool_document(h.ed, h.print, 1), RunEnded);  // "Make printer ready..."
  EXPECT_TRUE(dir.exists(SpoolFileName));
  end_printing(h.print);
  EXPECT_FALSE(dir.exists(SpoolFileName));

  test::Harness small(120);
  small.start_editing();
  small.load_chain("line1 [ret]");
  small.print.printer.set_destination(dir.path() + "/printer.out");
  EXPECT_THROW(spool_document(small.ed, small.print, 1), RunEnded);  // "Not enough memory..."
  EXPECT_TRUE(dir.exists(SpoolFileName));
  end_printing(small.print);
  EXPECT_FALSE(dir.exists(SpoolFileName));
}

TEST_F(PrintJobTest, AJobGoesOnPrintingThroughANewDocument) {
  h.load_chain(numbered_lines(1, 60));
  spool_document(h.ed, h.print, 1);
  for (int i = 0; i < 10; ++i) print_step(h.ed, h.print);
  h.keys("ny");  // no save; another document
  ASSERT_EQ(quit_command(h.session), QuitAnswer::NewDocument);
  EXPECT_EQ(h.chain(), "");
  auto got = sheets(finish_job());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0][57], Margin + "line52");
  EXPECT_EQ(got[1][7], Margin + "line54");
}

TEST_F(PrintJobTest, QuitCanCancelARunningJob) {
  h.load_chain(numbered_lines(1, 60));
  spool_document(h.ed, h.print, 1);
  print_step(h.ed, h.print);
  h.keys("nny");
  EXPECT_EQ(quit_command(h.session), QuitAnswer::EndProgram);
  EXPECT_FALSE(h.print.job.active);
  EXPECT_FALSE(dir.exists(SpoolFileName));
  EXPECT_EQ(finish_job().back(), '\f');
}

}  // namespace
}  // namespace quillora
