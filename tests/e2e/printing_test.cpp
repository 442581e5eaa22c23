// Printing as users script it: --print, and a document printed in the
// background through a command and through a FIFO while keys are typed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/pty_terminal.hpp"
#include "e2e/run_command.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using quillora::e2e::CommandResult;
using quillora::e2e::run_command;

const std::string Margin(9, ' ');

std::string line_of(int k) {
  return "Line " + std::to_string(k) + " of the test document.";
}

// A sheet of single-spaced short lines with the number at the bottom centre.
std::string sheet(int from, int to, int number) {
  std::string out;
  for (int i = 0; i < 6; ++i) out += "\r\n";
  for (int k = from; k <= to; ++k) out += Margin + line_of(k) + "\r\n";
  for (int i = to - from + 1; i < 52; ++i) out += "\r\n";
  out += "\r\n" + std::string(number < 10 ? 41 : 40, ' ') + std::to_string(number) + "\f";
  return out;
}

struct Printing : ::testing::Test {
  Printing() {
    std::string pattern = (fs::temp_directory_path() / "quillora-print-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::string text;
    for (int k = 1; k <= 60; ++k) text += line_of(k) + "\n";
    write("doc.txt", text);
  }
  ~Printing() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  CommandResult quillora(std::vector<std::string> args, int fd = 1) const {
    args.insert(args.begin(), QUILLORA_BINARY);
    return run_command(args, fd);
  }
  int exit_status(const CommandResult& r) const {
    return WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1;
  }

  std::string dir;
};

TEST_F(Printing, PrintGoesToStandardOutputOrThePrinter) {
  const std::string expected = sheet(1, 52, 7) + sheet(53, 60, 8);
  std::vector<std::string> args = {
      "--print", path("doc.txt"), "--no-justify", "--page-numbers", "bottom", "--first-page", "7"};
  CommandResult r = quillora(args);
  EXPECT_EQ(exit_status(r), 0);
  EXPECT_TRUE(r.text == expected);

  write("printer.prn", "before");
  args.push_back("--printer=" + path("printer.prn"));
  r = quillora(args);
  EXPECT_EQ(exit_status(r), 0);
  EXPECT_EQ(r.text, "");
  EXPECT_TRUE(read("printer.prn") == "before" + expected);
  EXPECT_FALSE(fs::exists(path("{print}.1")));
}

// Printed text is in the file's encoding, unless --printer-encoding says
// otherwise; bytes that are no UTF-8 are printed as they are.
TEST_F(Printing, PrintedTextKeepsTheFilesEncoding) {
  const std::string utf8 = "Grüße, café ─ ½\n", cp437 = "Gr\x81\xE1" "e, caf\x82 \xC4 \xAB\r\n";
  struct Case {
    std::vector<std::string> options;
    std::string file, printed;
  } cases[] = {
      {{}, utf8, utf8},
      {{}, cp437, cp437},
      {{"--encoding", "cp437"}, utf8, utf8},
      {{"--printer-encoding", "cp437"}, utf8, cp437},
      {{"--printer-encoding", "utf-8"}, cp437, utf8},
  };
  for (const Case& c : cases) {
    write("text.txt", c.file);
    // In the test's own directory, where the spool file is made: other
    // tests print at the same time.
    std::string command = "cd '" + dir + "' && exec '" QUILLORA_BINARY "' --print text.txt";
    for (const std::string& option : c.options) command += " " + option;
    CommandResult r = run_command({"sh", "-c", command});
    EXPECT_EQ(exit_status(r), 0);
    std::string line = c.printed.substr(0, c.printed.find_first_of("\r\n"));
    EXPECT_NE(r.text.find(Margin + line + "\r\n"), std::string::npos) << line;
  }
}

TEST_F(Printing, BadPrintSettingsAreRefused) {
  const std::string doc = path("doc.txt");
  const std::vector<std::vector<std::string>> cases = {
      {"--print", doc, "--copies", "0"},
      {"--print", doc, "--copies", "10"},
      {"--print", doc, "--page-numbers", "mid"},
      {"--print", doc, "--first-page", "10000"},
      {"--print", doc, "--first-page", "-1"},
      {"--copies", "2", doc},
      {"--print"},
      {"--print", doc, doc},
  };
  for (const auto& args : cases) {
    CommandResult r = quillora(args, 2);
    EXPECT_EQ(exit_status(r), 2) << args.back();
    EXPECT_EQ(r.text.find('\n'), r.text.size() - 1) << r.text;
  }
}

// One line on standard error says why; a printer that is not ready is
// named, with the system's reason.
TEST_F(Printing, AFailedPrintEndsWithStatusOne) {
  std::string long_text;
  for (int k = 1; k <= 300; ++k) long_text += line_of(k) + "\n";
  write("long.txt", long_text);
  const std::string full = std::strerror(ENOSPC);
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--print", path("missing.txt")}, "cannot read"},
      {{"--print", path("doc.txt"), "--printer", path("no/dir/out")},
       "quillora: cannot print to " + path("no/dir/out") + ": " + std::strerror(ENOENT)},
      // Refused at the job's end, in its one batch, and in the middle of it.
      {{"--print", path("doc.txt"), "--printer", "/dev/full"}, "did not reach /dev/full: " + full},
      {{"--print", path("long.txt"), "--printer", "/dev/full"},
       "quillora: cannot print to /dev/full: " + full},
      {{"--print", path("doc.txt"), "--printer", "|cat >/dev/null; echo offline >&2; exit 4"},
       "printer command failed (exit status 4): offline"},
  };
  for (const Case& c : cases) {
    CommandResult r = quillora(c.args, 2);
    EXPECT_EQ(exit_status(r), 1) << c.says;
    EXPECT_NE(r.text.find(c.says), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find('\n'), r.text.size() - 1) << r.text;
  }
}

// Alt-P 1 prints the whole document while more is typed, each typed key
// after an idle moment of the key wait.
std::string typing_while_printing() {
  std::string keys = "<A-p>1";
  for (char c : std::string("typed while printing")) keys += std::string("<Idle><Idle>") + c;
  return keys;
}

TEST_F(Printing, ThroughACommandWhileKeysAreTyped) {
  write("typing.keys", typing_while_printing());
  CommandResult r = quillora({"--headless", "--keys", path("typing.keys"), "--printer",
                              "|cat > " + path("out.prn"), path("doc.txt")});
  EXPECT_EQ(exit_status(r), 0);
  EXPECT_NE(r.text.find("typed while printing"), std::string::npos);
  EXPECT_TRUE(read("out.prn") == quillora({"--print", path("doc.txt")}).text);
}

TEST_F(Printing, AQuitThatLeavesTheJobStopsItWhereItStood) {
  // Two idle moments: the top margin and two lines, then Quit without
  // saving, no other document, and a key that ends without cancelling.
  write("quit.keys", "<A-p>1<Idle><Idle><A-q>nnx");
  CommandResult r = quillora(
      {"--headless", "--keys", path("quit.keys"), "--printer", path("out.prn"), path("doc.txt")});
  EXPECT_EQ(exit_status(r), 0);
  std::string expected = "\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int k = 1; k <= 3; ++k) expected += Margin + line_of(k) + "\r\n";
  EXPECT_EQ(read("out.prn"), expected);
  EXPECT_FALSE(fs::exists(path("{print}.1")));
}

TEST_F(Printing, ThroughAFifoWhileKeysAreTyped) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  int reader = ::open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::atomic<bool> done{false};
  std::string got;
  std::thread drain([&] {
    char bytes[4096];
    for (;;) {
      ssize_t n = ::read(reader, bytes, sizeof bytes);
      if (n > 0) {
        got.append(bytes, static_cast<std::size_t>(n));
      } else if (done) {
        break;
      } else {
        ::usleep(1000);
      }
    }
  });
  write("typing.keys", typing_while_printing());
  CommandResult r = quillora(
      {"--headless", "--keys", path("typing.keys"), "--printer", path("fifo"), path("doc.txt")});
  done = true;
  drain.join();
  ::close(reader);
  EXPECT_EQ(exit_status(r), 0);
  EXPECT_TRUE(got == quillora({"--print", path("doc.txt")}).text);
}

TEST_F(Printing, InARealTerminalWhileKeysAreTyped) {
  std::string text = read("doc.txt");
  quillora::e2e::Launch launch;
  launch.args = {"--printer", "out.prn", "doc.txt"};
  launch.files = {{"doc.txt", text}};
  quillora::e2e::PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  t.send("\x1bp1");  // Alt-P, then Full Text
  t.send("typed");
  const std::string printer = t.dir() + "/out.prn";
  const std::string expected = quillora({"--print", path("doc.txt")}).text;
  auto printed = [&] {
    std::ifstream in(printer, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_TRUE(t.wait_until([&] { return printed().size() >= expected.size(); }));
  ASSERT_TRUE(t.wait_idle(7));
  EXPECT_EQ(t.row(0).substr(0, 14), "         typed");
  EXPECT_TRUE(printed() == expected);
  // Up ends the typing of the word; Alt-Q, no save, no other document.
  t.send("\x1b[A\x1bqnn");
  EXPECT_TRUE(t.wait_exit());
}

bool shows(const quillora::e2e::PtyTerminal& t, const std::string& text) {
  for (int r = 0; r < 25; ++r) {
    if (t.row(r).find(text) != std::string::npos) return true;
  }
  return false;
}

// A printer that refuses the job (here at its end: the job is one batch)
// asks to be made ready, again after each other key; Esc gives the job up,
// and no failure is reported after it.
TEST_F(Printing, InARealTerminalAFullPrinterAsksToBeMadeReady) {
  quillora::e2e::Launch launch;
  launch.args = {"--printer", "/dev/full", "doc.txt"};
  launch.files = {{"doc.txt", read("doc.txt")}};
  quillora::e2e::PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0));
  const std::string question = "Make printer ready.  ESC to cancel, any key to continue...";
  t.send("\x1bp1");  // Alt-P, then Full Text
  ASSERT_TRUE(t.wait_until([&] { return shows(t, question); }));
  // The menu area comes back for a moment while the printer is tried again.
  t.send("x");
  EXPECT_TRUE(t.wait_until([&] { return t.title() == "idle-3" && shows(t, question); }));
  t.send("\x1b");
  ASSERT_TRUE(t.wait_idle(4));
  EXPECT_FALSE(t.wait_until(
      [&] { return shows(t, question) || shows(t, "Printing failed"); }, 300ms));
  EXPECT_TRUE(shows(t, "MAIN MENU:"));
  EXPECT_FALSE(fs::exists(t.dir() + "/{print}.1"));
}

// The program ended from outside while a question before the job's start
// waits for its key (the printer not ready, no memory for the job): the
// spool file goes with it.
TEST_F(Printing, EndedAtAQuestionBeforeTheJobLeavesNoSpoolFile) {
  const std::vector<std::string> not_ready = {"--printer", "nodir/p.out", "doc.txt"};
  const std::vector<std::string> no_memory = {"--memory", "100", "--printer", "out.prn", "tiny.txt"};
  struct Case {
    std::vector<std::string> args;
    const char* question;
    int sig;
  } cases[] = {
      {not_ready, "Make printer ready.", SIGHUP},
      {not_ready, "Make printer ready.", SIGTERM},
      {not_ready, "Make printer ready.", SIGINT},
      {no_memory, "Not enough memory to print file", SIGHUP},
  };
  for (const Case& c : cases) {
    quillora::e2e::Launch launch;
    launch.args = c.args;
    launch.files = {{"doc.txt", read("doc.txt")}, {"tiny.txt", "hello\n"}};
    quillora::e2e::PtyTerminal t(launch);
    ASSERT_TRUE(t.wait_idle(0));
    t.send("\x1bp1");
    ASSERT_TRUE(t.wait_until([&] { return shows(t, c.question); })) << c.question;
    const std::string spool = t.dir() + "/{print}.1";
    ASSERT_TRUE(fs::exists(spool)) << c.question;
    t.signal(c.sig);
    ASSERT_TRUE(t.wait_exit()) << c.question << " " << sigabbrev_np(c.sig);
    EXPECT_FALSE(fs::exists(spool)) << c.question << " " << sigabbrev_np(c.sig);
  }
}

}  // namespace
