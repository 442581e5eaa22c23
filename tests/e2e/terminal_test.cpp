// The program in a real (pseudo) terminal: what the terminal shows, how keys
// reach the program, and that the terminal is given back on every way out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <ostream>

#include "e2e/pty_terminal.hpp"
#include "e2e/run_command.hpp"

namespace quillora::e2e {
namespace {

// Palette indexes as the terminal counts them.
constexpr int Red = 1, Cyan = 6, Grey = 7, BrightRed = 9;

// Menu area cells on the screen: the frame is at row 20 and column 1.
constexpr int MenuRow0 = 21, MenuRow1 = 22, StatusRow = 23;
constexpr int FirstLetterCol = 17;  // "Help" and "Quit" begin here

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The title screen is up and waiting for its key.
void wait_for_title(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_idle(0)) << "title: " << t.title();
  ASSERT_EQ(t.row(24), "                             PRESS ANY KEY TO START");
}

// Any key leaves the title for the empty document and its menu area.
void press_key_for_menu(PtyTerminal& t) {
  t.send("x");
  ASSERT_TRUE(t.wait_idle(1));
  ASSERT_TRUE(contains(t.row(MenuRow0), "MAIN MENU:")) << t.row(MenuRow0);
}

// The program has the terminal: the first frame of the title is drawn.
void wait_for_first_frame(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_until([&] { return t.cell(7, 36).text == "╔"; }));
}

void expect_restored(const PtyTerminal& t) {
  EXPECT_FALSE(t.alt_screen());
  EXPECT_TRUE(t.cursor_visible());
  EXPECT_TRUE(same_settings(t.settings(), t.settings_before()));
}

// A whole session: the title, the main menu in colour, Esc alone and a
// refused character keep it going, ESC q (Alt-Q) ends it, and the terminal
// is as it was.
TEST(Terminal, TitleMenuAndAltQ) {
  PtyTerminal t(Launch{});
  wait_for_title(t);
  EXPECT_TRUE(t.alt_screen());
  EXPECT_FALSE(t.cursor_visible());
  EXPECT_EQ(t.cell(21, 5).fg, Red);  // "HELP:"
  EXPECT_EQ(t.cell(21, 12).fg, Cyan);

  press_key_for_menu(t);
  EXPECT_TRUE(contains(t.row(StatusRow), "Insert Mode "));
  EXPECT_TRUE(contains(t.row(StatusRow), "Page 1  Line 1  Col 10"));
  EXPECT_EQ(t.cell(20, 1).text, "╔");
  EXPECT_EQ(t.cell(20, 1).fg, Grey);
  EXPECT_EQ(t.cell(MenuRow0, 4).fg, Red);  // "MAIN MENU:"
  for (int row : {MenuRow0, MenuRow1}) {
    EXPECT_EQ(t.cell(row, FirstLetterCol).fg, Red) << row;
    EXPECT_EQ(t.cell(row, FirstLetterCol + 1).fg, Cyan) << row;
  }
  EXPECT_EQ(t.cell(MenuRow0, FirstLetterCol).bg, 0);
  EXPECT_TRUE(t.cursor_visible());
  EXPECT_EQ(t.cursor_row(), 0);
  EXPECT_EQ(t.cursor_col(), 9);

  t.send("\x1b");  // alone: Esc, after the ESC delay
  ASSERT_TRUE(t.wait_idle(2));
  t.send("\xe2\x82\xac");  // the euro sign has no document byte: refused with a beep
  ASSERT_TRUE(t.wait_idle(3));
  EXPECT_EQ(t.bells(), 1);
  t.send("\x1bq");
  auto status = t.wait_exit();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 0);
  expect_restored(t);
}

// Highlight colour 12 (bright red) from the colour file.
Launch bright_highlight(const char* term) {
  Launch run;
  run.term = term;
  run.files = {{"COLOR.FIL", "3,1,<\n"}};
  return run;
}

struct BrightCase {
  const char* term;
  int fg;
  bool bold;
};

void PrintTo(const BrightCase& c, std::ostream* os) {
  *os << c.term;
}

class BrightColours : public ::testing::TestWithParam<BrightCase> {};

// Sixteen colours show bright ones as they are; eight show them in bold.
TEST_P(BrightColours, HighlightTwelve) {
  PtyTerminal t(bright_highlight(GetParam().term));
  wait_for_title(t);
  CellView highlight = t.cell(21, 5);  // "HELP:"
  EXPECT_EQ(highlight.fg, GetParam().fg);
  EXPECT_EQ(highlight.bold, GetParam().bold);
  CellView text = t.cell(21, 12);
  EXPECT_EQ(text.fg, Cyan);
  EXPECT_FALSE(text.bold);
}

INSTANTIATE_TEST_SUITE_P(Terminal, BrightColours,
                         ::testing::Values(BrightCase{"xterm-256color", BrightRed, false},
                                           BrightCase{"xterm", Red, true}),
                         [](const auto& p) {
                           return p.param.fg == BrightRed ? "Sixteen" : "Eight";
                         });

Launch with(std::vector<std::string> args, const char* term,
            std::vector<std::pair<std::string, std::string>> env) {
  Launch launch;
  launch.args = std::move(args);
  launch.term = term;
  launch.env = std::move(env);
  return launch;
}

TEST(Terminal, MonochromeHighlightIsBold) {
  PtyTerminal t(with({"--mono"}, "xterm-256color", {}));
  wait_for_title(t);
  press_key_for_menu(t);
  CellView highlight = t.cell(MenuRow0, 4);
  CellView text = t.cell(MenuRow0, FirstLetterCol + 1);
  CellView letter = t.cell(MenuRow0, FirstLetterCol);
  EXPECT_TRUE(highlight.bold);
  EXPECT_TRUE(letter.bold);
  EXPECT_FALSE(text.bold);
  for (const CellView& c : {highlight, text, letter}) {
    EXPECT_EQ(c.fg, -1);
    EXPECT_EQ(c.bg, -1);
    EXPECT_FALSE(c.underline);
  }
}

struct DisplayCase {
  const char* name;
  Launch launch;
  bool colour;
};

void PrintTo(const DisplayCase& c, std::ostream* os) {
  *os << c.name;
}

class DisplayType : public ::testing::TestWithParam<DisplayCase> {};

// The title frame is light grey on black in colour, the terminal's own
// colours in monochrome.
TEST_P(DisplayType, ChosenFromOptionsEnvironmentAndTerminal) {
  PtyTerminal t(GetParam().launch);
  wait_for_first_frame(t);
  EXPECT_EQ(t.cell(7, 36).fg, GetParam().colour ? Grey : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, DisplayType,
    ::testing::Values(
        DisplayCase{"Colour", with({}, "xterm-256color", {}), true},
        DisplayCase{"MonoOption", with({"--mono"}, "xterm-256color", {}), false},
        DisplayCase{"NoColor", with({}, "xterm-256color", {{"NO_COLOR", "1"}}), false},
        DisplayCase{"EmptyNoColor", with({}, "xterm-256color", {{"NO_COLOR", ""}}), true},
        DisplayCase{"ColorOption", with({"--color"}, "xterm-256color", {{"NO_COLOR", "1"}}), true},
        DisplayCase{"TerminalWithoutColours", with({}, "vt100", {}), false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Terminal, ResizeRedrawsAtOnce) {
  PtyTerminal t(Launch{});
  wait_for_title(t);
  press_key_for_menu(t);
  // Smaller: the part with the cursor (the text area) is shown.
  t.resize(20, 60);
  ASSERT_TRUE(t.wait_idle(1));
  EXPECT_EQ(t.row(19), "");
  EXPECT_EQ(t.cursor_row(), 0);
  EXPECT_EQ(t.cursor_col(), 9);
  // Larger: all of it at the top left, the rest blank.
  t.resize(30, 100);
  ASSERT_TRUE(t.wait_idle(1));
  EXPECT_TRUE(contains(t.row(MenuRow0), "MAIN MENU:"));
  EXPECT_TRUE(contains(t.row(StatusRow), "Page 1  Line 1  Col 10"));
  EXPECT_EQ(t.cell(20, 78).text, "╗");
  for (int c = 79; c < 100; ++c) EXPECT_EQ(t.cell(20, c).text, " ") << c;
  for (int r = 25; r < 30; ++r) EXPECT_EQ(t.row(r), "") << r;
}

struct SignalCase {
  const char* name;
  int sig;
  bool crash;  // dies of the signal rather than ending with 128 + signal
};

void PrintTo(const SignalCase& c, std::ostream* os) {
  *os << c.name;
}

class Signals : public ::testing::TestWithParam<SignalCase> {};

TEST_P(Signals, TerminalIsGivenBack) {
  const SignalCase& c = GetParam();
  PtyTerminal t(Launch{});
  wait_for_first_frame(t);
  ASSERT_TRUE(t.alt_screen());
  t.signal(c.sig);
  auto status = t.wait_exit();
  ASSERT_TRUE(status);
  if (c.crash) {
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), c.sig);
  } else {
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 128 + c.sig);
  }
  expect_restored(t);
  EXPECT_FALSE(std::filesystem::exists(t.dir() + "/quillora.save"));  // nothing changed
}

INSTANTIATE_TEST_SUITE_P(Terminal, Signals,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM, false},
                                           SignalCase{"HangUp", SIGHUP, false},
                                           SignalCase{"Interrupt", SIGINT, false},
                                           SignalCase{"Abort", SIGABRT, true},
                                           SignalCase{"SegmentationFault", SIGSEGV, true}),
                         [](const auto& p) { return std::string(p.param.name); });

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool shown(const PtyTerminal& t, const std::string& text) {
  for (int r = 0; r < 25; ++r) {
    if (contains(t.row(r), text)) return true;
  }
  return false;
}

// Closing the terminal, an interrupt or a terminate request rescues
// changed text to a new file; the word still being typed goes with it, and
// an unchanged document leaves no file.
TEST(Terminal, EndedFromOutsideAChangedDocumentIsRescued) {
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    PtyTerminal t(Launch{});
    wait_for_title(t);
    press_key_for_menu(t);
    t.send("hello world");
    ASSERT_TRUE(t.wait_idle(12));
    t.signal(sig);
    auto status = t.wait_exit();
    ASSERT_TRUE(status);
    EXPECT_EQ(WEXITSTATUS(*status), 128 + sig);
    EXPECT_EQ(read_text(t.dir() + "/quillora.save").substr(0, 11), "hello world") << sig;
    ASSERT_TRUE(t.wait_until([&] { return shown(t, "written to quillora.save"); })) << sig;
  }
}

// Requests to end that come while a large document is being rescued (a
// second terminate request, a hang-up, an interrupt) don't cut the rescue
// short, and its file appears under its name only whole.
TEST(Terminal, RequestsDuringTheRescueDontCutItShort) {
  std::string text;
  for (int line = 0; text.size() < (16u << 20); ++line) {
    text += "line " + std::to_string(line) + " of a long document\n";
  }
  Launch launch;
  launch.args = {"BIG.TXT"};
  launch.files = {{"BIG.TXT", text}};
  PtyTerminal t(launch);
  ASSERT_TRUE(t.wait_idle(0, 20s));
  t.send("X");
  ASSERT_TRUE(t.wait_idle(1));
  t.signal(SIGTERM);
  // The rescue has begun once a file other than the document is there.
  auto others = [&] {
    auto entries = std::filesystem::directory_iterator(t.dir());
    return std::distance(begin(entries), end(entries)) - 1;
  };
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (others() == 0 && std::chrono::steady_clock::now() < deadline) {
  }
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) t.signal(sig);
  auto status = t.wait_exit(20s);
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status)) << "died of signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
  EXPECT_TRUE(read_text(t.dir() + "/BIG.TXT.save") == "X" + text);
  EXPECT_EQ(others(), 1);  // no temporary file is left
  EXPECT_TRUE(t.wait_until([&] { return shown(t, "written to BIG.TXT.save"); }));
}

TEST(Terminal, UnknownTerminalTypeEndsWithoutTouchingIt) {
  PtyTerminal t(with({}, "no-such-terminal", {}));
  auto status = t.wait_exit();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  EXPECT_TRUE(contains(t.row(0), "no-such-terminal")) << t.row(0);
  EXPECT_TRUE(same_settings(t.settings(), t.settings_before()));
}

TEST(Terminal, NoTerminalGivesOneLineAndStatusOne) {
  CommandResult r = run_command({QUILLORA_BINARY}, 2);
  ASSERT_TRUE(WIFEXITED(r.status));
  EXPECT_EQ(WEXITSTATUS(r.status), 1);
  EXPECT_TRUE(contains(r.text, "terminal")) << r.text;
  EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
}

}  // namespace
}  // namespace quillora::e2e
