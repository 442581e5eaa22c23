// The program under tmux: the keys a real terminal multiplexer sends, under
// more than one TERM, and the terminal given back after signals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/run_command.hpp"

namespace quillora::e2e {
namespace {

using namespace std::chrono_literals;

// What a command wrote to its standard output, or nothing when it failed.
std::optional<std::string> output_of(const std::vector<std::string>& argv) {
  CommandResult r = run_command(argv);
  if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) return std::nullopt;
  return r.text;
}

bool tmux_available() {
  return output_of({"tmux", "-V"}).has_value();
}

// The shell command that starts the program with the tests' environment:
// TERM, the idle marks, and `env` (more NAME=VALUE words).
std::string program_command(const std::string& term, const std::string& env) {
  return "env -u NO_COLOR -u ESCDELAY TERM=" + term + " QUILLORA_IDLE_MARK=1 " + env + " '" +
         QUILLORA_BINARY + "'";
}

// One tmux server of its own with the program in an 80 x 25 pane. The
// server's socket lies in the pane's own temporary directory, so nothing
// is left behind when the directory goes.
class TmuxPane {
 public:
  // What the pane runs, through tmux's shell.
  struct Command {
    std::string line;
  };

  // The shell stays after the program, as a user's would, and says how it ended.
  explicit TmuxPane(const std::string& term, const std::string& env = "")
      : TmuxPane(Command{program_command(term, env) + "; echo \"exit $?\"; exec sleep 600"}) {}
  explicit TmuxPane(const Command& command) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillora-tmux-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    dir_ = pattern;
    socket_ = dir_ + "/tmux.sock";
    tmux({"new-session", "-d", "-x", "80", "-y", "25", "-c", dir_, command.line});
  }
  ~TmuxPane() {
    tmux({"kill-server"});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::string tmux(std::vector<std::string> args) {
    args.insert(args.begin(), {"tmux", "-S", socket_, "-f", "/dev/null"});
    return output_of(args).value_or("");
  }
  std::string format(const std::string& f) {
    std::string value = tmux({"display-message", "-p", f});
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  bool wait_for(const std::string& f, const std::string& want,
                std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (format(f) != want) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }
  bool wait_idle(long keys, std::chrono::milliseconds limit = 5s) {
    return wait_for("#{pane_title}", "idle-" + std::to_string(keys), limit);
  }
  void send_key(const std::string& name) { tmux({"send-keys", name}); }
  // Pastes `text` as a terminal does: bracketed when the program asked for
  // it, each LF sent as CR.
  void paste(const std::string& text) {
    std::string file = dir_ + "/paste.buffer";
    std::ofstream(file, std::ios::binary) << text;
    tmux({"load-buffer", file});
    tmux({"paste-buffer", "-p"});
  }
  // Whether a paste into what runs after the program came bracketed: the
  // shell's terminal echoes the markers.
  bool paste_comes_bracketed() {
    paste("zz");
    wait_for_text("zz");
    for (const std::string& row : rows()) {
      if (row.find("200~") != std::string::npos) return true;
    }
    return false;
  }
  bool wait_for_text(const std::string& text, std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& row : rows()) {
        if (row.find(text) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  bool has_file(const std::string& name) { return std::filesystem::exists(dir_ + "/" + name); }
  const std::string& dir() const { return dir_; }
  std::string read_file(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Characters typed one after another, each a key of its own.
  void type(const std::string& text) { tmux({"send-keys", "-l", text}); }
  // The program's process: the child of the pane's shell.
  pid_t program() {
    std::string shell = format("#{pane_pid}");
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    pid_t pid = 0;
    children >> pid;
    return pid;
  }
  // Waits until the shell reports how the program ended; its "exit N" line.
  std::string wait_for_end(std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      for (const std::string& row : rows()) {
        if (row.rfind("exit ", 0) == 0) return row;
      }
      std::this_thread::sleep_for(10ms);
    }
    return "";
  }
  // The pane's rows, with colours (-e) or without.
  std::vector<std::string> rows(bool colours = false) {
    std::vector<std::string> args = {"capture-pane", "-p"};
    if (colours) args.push_back("-e");
    std::string text = tmux(args);
    std::vector<std::string> out;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
      end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(start, end - start));
    }
    return out;
  }

 private:
  std::string dir_;
  std::string socket_;
};

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class TmuxKeys : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// Every key tmux sends arrives as one key (the count in the idle mark goes
// up by exactly one) and none of them ends the program; Alt-Q and its
// answers do.
TEST_P(TmuxKeys, EachKeyArrivesAsOneKey) {
  TmuxPane pane(GetParam());
  ASSERT_TRUE(pane.wait_idle(0));
  ASSERT_GE(pane.rows().size(), 25u);
  EXPECT_TRUE(contains(pane.rows()[24], "PRESS ANY KEY TO START"));

  pane.send_key("Enter");
  ASSERT_TRUE(pane.wait_idle(1));
  EXPECT_TRUE(contains(pane.rows(true)[21], "\x1b[31mMAIN MENU:")) << pane.rows(true)[21];

  long keys = 1;
  // F1 opens help and Escape leaves it.
  for (const char* key : {"Up",    "Down",   "Left", "Right",  "Home", "End", "PPage",  "NPage",
                          "IC",    "DC",     "F1",   "Escape", "F5",   "F10", "C-Left", "C-Right",
                          "C-End", "BSpace", "Tab",  "C-s",    "C-q",  "é"}) {
    pane.send_key(key);
    ASSERT_TRUE(pane.wait_idle(++keys)) << key << ": " << pane.format("#{pane_title}");
  }
  EXPECT_TRUE(contains(pane.rows()[23], "Page 1  Line 1  Col "));

  // Alt-Q asks whether to save (no) and whether to go on with another
  // document (Enter: no).
  pane.send_key("M-q");
  pane.send_key("n");
  pane.send_key("Enter");
  EXPECT_EQ(pane.wait_for_end(), "exit 0");
  EXPECT_EQ(pane.format("#{alternate_on}"), "0");
  EXPECT_EQ(pane.format("#{cursor_flag}"), "1");
  EXPECT_FALSE(pane.paste_comes_bracketed());
}

INSTANTIATE_TEST_SUITE_P(Tmux, TmuxKeys, ::testing::Values("xterm-256color", "screen"),
                         [](const auto& p) {
                           std::string name = p.param;
                           std::erase(name, '-');
                           return name;
                         });

class TmuxSignals : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_P(TmuxSignals, TerminalIsGivenBack) {
  int sig = GetParam();
  TmuxPane pane("xterm-256color");
  ASSERT_TRUE(pane.wait_for("#{alternate_on}", "1"));
  // The first frame of the title: the program has the terminal.
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!contains(pane.rows()[7], "╔")) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(10ms);
  }
  pid_t program = pane.program();
  ASSERT_GT(program, 0);
  kill(program, sig);
  // Ended with 128 + signal, or died of it: the shell says the same.
  EXPECT_EQ(pane.wait_for_end(), "exit " + std::to_string(128 + sig));
  EXPECT_EQ(pane.format("#{alternate_on}"), "0");
  EXPECT_EQ(pane.format("#{cursor_flag}"), "1");
  EXPECT_FALSE(pane.paste_comes_bracketed());
}

INSTANTIATE_TEST_SUITE_P(Tmux, TmuxSignals, ::testing::Values(SIGTERM, SIGABRT),
                         [](const auto& p) { return std::string(sigabbrev_np(p.param)); });

// Whether a process has ended; a zombie its parent has not reaped yet has.
bool has_ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  std::size_t name_end = line.rfind(") ");
  return name_end == std::string::npos || line.compare(name_end + 2, 1, "Z") == 0;
}

// How the shell between the terminal and the program is started.
struct ShellCase {
  const char* name;
  bool interactive;  // the command line is typed at its prompt
};

void PrintTo(const ShellCase& c, std::ostream* os) {
  *os << c.name;
}

class TmuxHangUp : public ::testing::TestWithParam<ShellCase> {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// The terminal closes (the tmux server is killed) while a shell runs the
// program with unsaved words. An interactive shell passes its hang-up on
// to the program, a plain one dies with the terminal; either way the
// words are rescued whole, and nothing else is left. A few runs, as the
// hang-ups come in varying order.
TEST_P(TmuxHangUp, TheWordsAreRescuedWhole) {
  const ShellCase& c = GetParam();
  std::string program = program_command("xterm-256color", "LANG=C.UTF-8");
  for (int run = 0; run < 3; ++run) {
    TmuxPane pane(TmuxPane::Command{c.interactive ? "exec bash --norc --noprofile -i"
                                                  : "exec sh -c \"" + program + "; exec sleep 600\""});
    if (c.interactive) {
      pane.type(program);
      pane.send_key("Enter");
    }
    ASSERT_TRUE(pane.wait_idle(0)) << run;
    pane.send_key("Enter");  // past the title
    pane.type("precious words ");
    ASSERT_TRUE(pane.wait_idle(16)) << run;
    pid_t program_pid = pane.program();
    ASSERT_GT(program_pid, 0);
    pane.tmux({"kill-server"});
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!has_ended(program_pid)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << run;
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(pane.read_file("quillora.save"), "precious words \n") << run;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pane.dir())) {
      files.push_back(entry.path().filename().string());
    }
    std::erase(files, "tmux.sock");
    EXPECT_EQ(files, std::vector<std::string>{"quillora.save"}) << run;
  }
}

INSTANTIATE_TEST_SUITE_P(Tmux, TmuxHangUp,
                         ::testing::Values(ShellCase{"InteractiveBash", true},
                                           ShellCase{"ShC", false}),
                         [](const auto& p) { return std::string(p.param.name); });

#ifdef NDEBUG
constexpr bool OptimizedBuild = true;
#else
constexpr bool OptimizedBuild = false;
#endif

class TmuxPaste : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  }
  // Past the title screen, the cursor in an empty document.
  void start(TmuxPane& pane) {
    ASSERT_TRUE(pane.wait_idle(0));
    pane.send_key("Enter");
    ASSERT_TRUE(pane.wait_idle(1));
  }
  // Saves the document as NAME.TXT (a new file); `keys` counts the keys read.
  void save(TmuxPane& pane, long& keys) {
    pane.send_key("M-s");
    ASSERT_TRUE(pane.wait_idle(++keys));
    pane.tmux({"send-keys", "NAME.TXT", "Enter"});
    keys += 9;
    ASSERT_TRUE(pane.wait_idle(keys));
  }
};

// Paragraphs whose words don't fit their lines: the whole paste arrives,
// and no hyphen question comes after it.
TEST_F(TmuxPaste, ParagraphsWithLongWordsArriveWhole) {
  TmuxPane pane("xterm-256color", "LANG=C.UTF-8");
  start(pane);
  const char* words[] = {"a", "counterrevolutionaries", "of", "internationalization", "café",
                         "Straße", "uncharacteristically"};
  std::string text;
  for (int paragraph = 0; paragraph < 3; ++paragraph) {
    for (int w = 0; w < 40; ++w) text += std::string(words[(w * 5 + paragraph) % 7]) + " ";
    text += "end\n\n";
  }
  pane.paste(text);
  long keys = 2;
  ASSERT_TRUE(pane.wait_idle(keys));
  // A new document in a UTF-8 locale is plain: the window wraps the long
  // words without a question, and the file holds the text as pasted.
  EXPECT_FALSE(contains(pane.rows()[22], "Position hyphen"));
  save(pane, keys);
  EXPECT_EQ(pane.read_file("NAME.TXT"), text);
}

TEST_F(TmuxPaste, AMegabyteTakesWellUnderASecond) {
  TmuxPane pane("xterm-256color", "LANG=C.UTF-8");
  start(pane);
  std::string text;
  for (int line = 0; text.size() < (1u << 20); ++line) {
    text += "line " + std::to_string(line) + " of the pasted text, which runs to a megabyte\n";
  }
  auto started = std::chrono::steady_clock::now();
  pane.paste(text);
  ASSERT_TRUE(pane.wait_idle(2, 20s));
  auto took = std::chrono::steady_clock::now() - started;
  // Timed only where the program is built to run at speed, not in the
  // sanitizers' debug build.
  if (OptimizedBuild) {
    EXPECT_LT(took, 1s);
  }
  long keys = 2;
  save(pane, keys);
  EXPECT_TRUE(pane.read_file("NAME.TXT") == text);
}

// A found text shows in reverse video in the terminal, across a line end,
// and the next key takes the highlight away.
TEST(TmuxFind, TheMatchShowsInReverseVideo) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane("xterm-256color");
  ASSERT_TRUE(pane.wait_idle(0));
  long keys = 0;
  auto press = [&](const std::string& name) {
    pane.send_key(name);
    ASSERT_TRUE(pane.wait_idle(++keys)) << name;
  };
  auto type = [&](const std::string& text) {
    pane.type(text);
    keys += static_cast<long>(text.size());
    ASSERT_TRUE(pane.wait_idle(keys)) << text;
  };
  press("Enter");  // past the title
  type("a black cat");
  press("Enter");
  type("sat on the mat");
  press("Home");
  press("Up");  // the top of the screen
  press("M-f");
  EXPECT_TRUE(contains(pane.rows()[22], "Find Action:  1 Forward  2 Reverse  3 Find & Replace"));
  type("1cat sat");
  press("Enter");

  // Black on white, as the match attribute 0x70 is in colour; the blank
  // after "sat" is text again.
  const std::string match = "\x1b[30m\x1b[47m";
  std::vector<std::string> rows = pane.rows(true);
  EXPECT_TRUE(contains(rows[0], "a black " + match + "cat")) << rows[0];
  EXPECT_TRUE(contains(rows[1], match + "sat\x1b[36m")) << rows[1];
  EXPECT_TRUE(contains(pane.rows()[23], "Page 1  Line 1  Col 18"));

  press("Right");
  rows = pane.rows(true);
  EXPECT_FALSE(contains(rows[0] + rows[1], "\x1b[47m")) << rows[0] << rows[1];
}

// Closing the terminal while the print command asks for the printer to be
// made ready ends the program, and its spool file goes with it.
TEST(TmuxPrint, ClosingTheTerminalAtAPrintQuestionLeavesNoSpoolFile) {
  if (!tmux_available()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane("xterm-256color", "QUILLORA_PRINTER=nodir/p.out");
  ASSERT_TRUE(pane.wait_idle(0));
  pane.send_key("Enter");
  ASSERT_TRUE(pane.wait_idle(1));
  pane.send_key("M-p");
  pane.send_key("1");
  ASSERT_TRUE(pane.wait_for_text("Make printer ready."));
  ASSERT_TRUE(pane.has_file("{print}.1"));
  pane.tmux({"kill-server"});  // the terminal is gone
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (pane.has_file("{print}.1") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(pane.has_file("{print}.1"));
}

}  // namespace
}  // namespace quillora::e2e
