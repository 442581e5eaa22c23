// The program as other tools run it: options, key scripts, headless dumps
// and exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  // Stays -1 unless the command exits normally, so it matches no expected status.
  int status = -1;
  std::string out, err;
};

// A file that can't be opened reads as an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a directory named after the process id, so test processes running side by side
// don't share files. Key scripts, dumps and the captured output all go there and are removed with
// it.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quillora-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(const std::string& name, const std::string& text) {
    fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program runs.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

  // Runs the program in the temporary directory with stdin from /dev/null.
  Result run(const std::string& args) {
    // The cd happens in the shell that system() starts, so the test's own directory doesn't
    // change. The arguments go in unquoted: the shell splits them into words.
    std::string cmd = "cd '" + dir_.string() + "' && '" QUILLORA_BINARY "' " + args +
                      " </dev/null >out.txt 2>err.txt";
    Result r;
    int raw = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code: on Linux an exit with 2 comes back as
    // 512.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir_ / "out.txt");
    r.err = slurp(dir_ / "err.txt");
    return r;
  }

  fs::path dir_;
};

TEST_F(Program, BadInputGetsOneLineAndStatusTwo) {
  file("bad.keys", "ab<Nope>");
  // The second script is never created, so it fails on opening, while the first fails on its
  // unknown key name.
  const char* cases[] = {"--frobnicate", "--memory lots", "--headless --keys bad.keys",
                         "--headless --keys missing.keys", "--drive Q"};
  for (const char* args : cases) {
    Result r = run(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    ASSERT_FALSE(r.err.empty()) << args;
    // The first line end must also be the last character, which allows exactly one line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": " << r.err;
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(r.err.rfind("quillora: ", 0), 0u) << r.err;
  }
}

TEST_F(Program, PoolTooSmallForADocumentIsRefused) {
  // The option is well formed, so this ends with status 1, not the 2 of bad input.
  Result r = run("--headless --memory 20");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("can't hold a document"), std::string::npos) << r.err;
}

TEST_F(Program, HeadlessRunsDumpTheScreen) {
  file("empty.keys", "");
  file("one.keys", "x");
  // With no keys to read the run ends at the title screen, and the dump goes to standard output.
  Result title = run("--headless --keys empty.keys");
  EXPECT_EQ(title.status, 0);
  EXPECT_NE(title.out.find("PRESS ANY KEY TO START"), std::string::npos);
  EXPECT_NE(title.out.find("\ncursor 25 0 off\nsounds:\n"), std::string::npos);

  // One key is enough to get past the title screen; with --dump, standard output has to stay
  // empty.
  Result editing = run("--headless --keys one.keys --dump screen.txt --dump-attrs");
  EXPECT_EQ(editing.status, 0);
  EXPECT_EQ(editing.out, "");
  std::string dump = slurp(dir_ / "screen.txt");
  EXPECT_NE(dump.find("MAIN MENU:"), std::string::npos);
  EXPECT_NE(dump.find("\ncursor 0 9 on\n"), std::string::npos);
  // Counting the line ends catches a row lost from or added to the dump.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 52);
}

TEST_F(Program, HelpAndVersion) {
  for (const char* args : {"--help", "-h"}) {
    Result help = run(args);
    EXPECT_EQ(help.status, 0) << args;
    EXPECT_EQ(help.out.rfind("usage: quillora", 0), 0u) << args;
    // A newcomer learns how to get in and out.
    for (const char* key : {"Alt-Q", "Alt-S", "Esc", "Alt-H", "F1", "first letter"}) {
      EXPECT_NE(help.out.find(key), std::string::npos) << args << " lacks " << key;
    }
  }
  // The whole output is compared, so an extra line would fail too.
  EXPECT_EQ(run("--version").out, "quillora 1.0\n");
  EXPECT_EQ(run("-V").out, "quillora 1.0\n");
}

// "-x" is no file name by mistake; after "--" it is one.
TEST_F(Program, ADashNameIsAnOptionUnlessAfterDoubleDash) {
  Result refused = run("-x");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "quillora: unknown option: -x\n");
  file("-x", "dash file\r\n");
  file("start.keys", " ");
  Result opened = run("--headless --keys start.keys -- -x");
  EXPECT_EQ(opened.status, 0) << opened.err;
  // The match leaves out the left margin, so a blank typed in front of the text by the script does
  // no harm.
  EXPECT_NE(opened.out.find("dash file\n"), std::string::npos) << opened.out;
}

}  // namespace
