/*
 * Sends bytes through a PrinterPort to real destinations: files, a FIFO, /dev/full and shell
 * commands introduced by a bar. The tests put bytes, read the status bits, end the job and then
 * let finish, or repeated calls of settle, bring it to its close. Only after that do they look at
 * the output and collect a failure.
 */
#include "platform/printer_port.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::TempDir;

// The paper bit has to be tested too, because an out-of-paper status can also lack
// PRINTER_NOT_BUSY, as the one for an empty destination does.
bool busy(int status) {
  return !(status & PRINTER_NOT_BUSY) && !(status & PRINTER_OUT_OF_PAPER);
}
bool out_of_paper(int status) {
  return (status & PRINTER_OUT_OF_PAPER) != 0;
}

void send(PrinterPort& port, const std::string& bytes) {
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (char c : bytes) port.put(static_cast<unsigned char>(c));
}

TEST(PrinterPort, StatusBeforeAnyByte) {
  TempDir dir;
  // The relative name relies on the TempDir being the current directory, as the port is given the
  // same FIFO through dir.path().
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    std::string destination;
    int status;
    std::optional<std::string> because;  // why it is not ready
  } cases[] = {
      {"", PRINTER_OUT_OF_PAPER | PRINTER_IO_ERROR, "no printer is set"},  // never ready
      {dir.path() + "/new.prn", PRINTER_READY, std::nullopt},
      {dir.path() + "/no/such/dir/out.prn",
       PRINTER_OUT_OF_PAPER | PRINTER_SELECTED | PRINTER_IO_ERROR, std::strerror(ENOENT)},
      {dir.path() + "/fifo", PRINTER_SELECTED, "it is busy"},  // nobody reads it
      {"|cat > /dev/null", PRINTER_READY, std::nullopt},
  };
  for (const Case& c : cases) {
    // A new port for each row, so no status or failure carries over from the row before.
    PrinterPort port;
    port.set_destination(c.destination);
    EXPECT_EQ(port.status(), c.status) << c.destination;
    EXPECT_EQ(port.not_ready_because(), c.because) << c.destination;
  }
  EXPECT_FALSE(dir.exists("new.prn"));  // a status alone creates nothing
}

TEST(PrinterPort, AFileIsAppendedToJobAfterJob) {
  TempDir dir;
  dir.write("out.prn", "before\n");
  PrinterPort port;
  port.set_destination(dir.path() + "/out.prn");
  for (const char* job : {"one\n", "two\n"}) {
    send(port, job);
    port.end_job();
    port.finish();
  }
  EXPECT_EQ(dir.read("out.prn"), "before\none\ntwo\n");
  EXPECT_FALSE(port.take_failure());
}

TEST(PrinterPort, AFullDeviceIsOutOfPaperOnceItRefusesBytes) {
  PrinterPort port;
  // This device can be opened but answers writes with ENOSPC, so the port looks ready until bytes
  // are really written.
  port.set_destination("/dev/full");
  EXPECT_EQ(port.status(), PRINTER_READY);
  send(port, std::string(PrinterPort::Batch, 'x'));
  EXPECT_TRUE(out_of_paper(port.status()));
  EXPECT_TRUE(out_of_paper(port.status()));  // asked again, it tries again
  port.end_job();
  port.finish();
  auto why = port.take_failure();
  ASSERT_TRUE(why);
  EXPECT_EQ(*why, std::to_string(PrinterPort::Batch) + " bytes did not reach /dev/full: " +
                      std::strerror(ENOSPC));
  // A failure is handed over once; the second call finds nothing.
  EXPECT_FALSE(port.take_failure());
}

TEST(PrinterPort, AFifoIsBusyWhileFullAndTakesTheRestWhenRead) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  // O_NONBLOCK lets the reading end open before there is a writer. With a reader present the port
  // starts out ready, unlike the unread FIFO above.
  int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPort port;
  port.set_destination(dir.path() + "/fifo");
  ASSERT_EQ(port.status(), PRINTER_READY);
  std::string sent;
  // The 4 MiB bound ends the loop even if the port keeps saying it is ready.
  while (port.status() == PRINTER_READY && sent.size() < (1u << 22)) {
    // The letter moves on with each 4096 bytes sent, 'c' at 8192 for instance, so lost or swapped
    // stretches can show in the comparison.
    std::string batch(PrinterPort::Batch, static_cast<char>('a' + sent.size() / 4096 % 26));
    send(port, batch);
    sent += batch;
  }
  EXPECT_TRUE(busy(port.last_status()));
  port.end_job();
  std::string got;
  char buffer[65536];
  // Settling and reading take turns on one thread: the port can write more only after the FIFO has
  // been drained a little. A negative n just means nothing to read yet.
  while (port.settling() || got.size() < sent.size()) {
    port.settle();
    ssize_t n = ::read(reader, buffer, sizeof buffer);
    if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
    if (n == 0 && !port.settling()) break;
  }
  ::close(reader);
  EXPECT_EQ(got.size(), sent.size());
  EXPECT_TRUE(got == sent);
}

TEST(PrinterPort, ACommandRunsOnceForEachJob) {
  TempDir dir;
  PrinterPort port;
  // The runs file counts how often the command was started, and cat collects what it was given.
  port.set_destination("|echo run >> " + dir.path() + "/runs; cat >> " + dir.path() + "/out");
  for (const char* job : {"first\r\n", "second\f"}) {
    send(port, job);
    port.end_job();
    port.finish();
  }
  EXPECT_EQ(dir.read("runs"), "run\nrun\n");
  EXPECT_EQ(dir.read("out"), "first\r\nsecond\f");
  EXPECT_FALSE(port.take_failure());
}

TEST(PrinterPort, AFailedCommandIsReportedWhenItsJobEnds) {
  PrinterPort port;
  port.set_destination("|cat > /dev/null; echo no such queue >&2; exit 3");
  send(port, "text");
  // The command's cat reads until its input closes, so it cannot reach its exit before end_job.
  EXPECT_FALSE(port.has_failure());
  port.end_job();
  port.finish();
  auto why = port.take_failure();
  ASSERT_TRUE(why);
  EXPECT_EQ(*why, "printer command failed (exit status 3): no such queue");
}

TEST(PrinterPort, ACommandThatEndsEarlyIsOutOfPaper) {
  PrinterPort port;
  port.set_destination("|exit 0");
  send(port, "x");
  // One byte is less than a Batch, so it is pushed out here to get the command started.
  port.send_now();
  // Its end is seen at the latest when more than the pipe holds is offered.
  for (int i = 0; i < 100 && !out_of_paper(port.status()); ++i) {
    send(port, std::string(PrinterPort::Batch, 'x'));
    ::usleep(1000);
  }
  EXPECT_TRUE(out_of_paper(port.status()));
  port.end_job();
  port.finish();
  // The text is left unchecked, since how many bytes were lost depends on timing.
  EXPECT_TRUE(port.take_failure());
}

}  // namespace
}  // namespace quillora
