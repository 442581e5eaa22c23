// The key fuzzer: random key scripts, weighted toward the commands that
// exist, played over empty and loaded documents in small and large pools
// (some about as large as the document takes). The document as loaded and
// drawn must hold the file's words, or the first of them where the pool
// ran out; after every key the document store must pass its check; a case
// must end in bounded time; and, with --round-trip on, the document it leaves,
// saved, loaded and saved again, must give the same bytes (off by default
// while a word longer than the rest of its line still takes a hyphen at
// the prompt when the file is loaded again). Sanitizer reports end the run.
//
//   quillora_key_fuzz [--seed N] [--seconds S] [--cases N] [--out DIR] [--round-trip on]
//   quillora_key_fuzz --replay DIR   (one case again, from the files below)
//
// Before each case its document and key script are written to DIR as
// case.txt, case.keys and case.pool with the command that replays it in case.sh, so
// a crash or a hang leaves its reproduction behind.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/document_format.hpp"
#include "files/known_files.hpp"
#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "platform/key_script.hpp"
#include "print/background.hpp"
#include "print/print_job.hpp"
#include "search/search_texts.hpp"
#include "shell/main_loop.hpp"
#include "shell/session.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"
#include "store/document_check.hpp"
#include "store/editor.hpp"
#include "support/saved_words.hpp"

namespace fs = std::filesystem;
using namespace quillora;

namespace {

// A case that runs longer than this is hanging.
constexpr unsigned CaseSeconds = 20;
constexpr const char* DocumentFile = "DOC.TXT";

struct Case {
  std::size_t pool = 0;
  std::string document;  // empty: start with an empty document
  std::string script;
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  Case next() {
    // 0: about what the document takes (five bytes or so a character), so
    // that its load fills the pool to the last few bytes or runs out.
    static constexpr std::size_t Pools[] = {600, 2048, 4096, 64 * 1024, 1 << 20, 0};
    Case c;
    c.pool = Pools[below(std::size(Pools))];
    if (chance(2, 3)) c.document = document();
    if (c.pool == 0) c.pool = 600 + 4 * c.document.size() + below(2 * c.document.size() + 1);
    int keys = 20 + static_cast<int>(below(400));
    for (int i = 0; i < keys; ++i) c.script += action();
    return c;
  }

 private:
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool chance(int in, int of) { return below(static_cast<std::size_t>(of)) < static_cast<std::size_t>(in); }

  std::string word(std::size_t shortest, std::size_t longest) {
    static constexpr char Letters[] = "etaoinshrdlucmfwypvbgkqjxzETAOIN0123456789.,;-'\x82\x94";
    std::size_t n = shortest + below(longest - shortest + 1);
    std::string w;
    for (std::size_t i = 0; i < n; ++i) w += Letters[below(sizeof Letters - 1)];
    return w;
  }

  // Lines of words in the program's own format: CR LF line ends, now and
  // then a page break or a word longer than a line.
  std::string document() {
    std::string text;
    std::size_t lines = below(120);
    for (std::size_t i = 0; i < lines; ++i) {
      if (chance(1, 30)) {
        text += "\x0C\r\n";
        continue;
      }
      std::size_t words = below(12);
      for (std::size_t j = 0; j < words; ++j) {
        if (j > 0) text += chance(1, 10) ? "\t" : " ";
        text += chance(1, 40) ? word(40, 120) : word(1, 9);
      }
      text += "\r\n";
    }
    return text;
  }

  std::string name() {
    static constexpr const char* Names[] = {"A.TXT", "B.TXT", "DOC.TXT", "!BLOCK.TXT"};
    return Names[below(std::size(Names))];
  }

  std::string answer() {
    static constexpr const char* Answers[] = {"y", "n", "<Esc>", "<Enter>", ""};
    return Answers[below(std::size(Answers))];
  }

  std::string command() {
    switch (below(7)) {
      case 0: return "<A-s>" + name() + "<Enter>" + answer() + answer();
      case 1: return "<A-l>" + name() + "<Enter>" + answer();
      case 2: {
        static constexpr const char* Patterns[] = {"<Enter>", "1<Enter>", "*.TXT<Enter>", "<Esc>"};
        return std::string("<A-d>") + Patterns[below(std::size(Patterns))] + answer() + "<Esc>";
      }
      case 3: {
        static constexpr const char* Quits[] = {"<Esc>", "n<Esc>", "y<Esc>", "yy", "ny", "<Enter><Esc>"};
        return std::string("<A-q>") + Quits[below(std::size(Quits))];
      }
      case 4: return "<A-r>";
      case 5: return "<A-n>";
      default: return "<C-End>";
    }
  }

  std::string movement() {
    static constexpr const char* Moves[] = {
        "<Left>",    "<Right>",         "<Up>",           "<Down>",           "<C-Left>",
        "<C-Right>", "<Home><Left>",    "<Home><Right>",  "<Home><Up>",       "<Home><Down>",
        "<End>",     "<Home><Home><Up>", "<Home><Home><Down>", "<PgUp>",      "<PgDn>",
        "<Home>x"};
    return Moves[below(std::size(Moves))];
  }

  std::string action() {
    std::size_t roll = below(100);
    if (roll < 28) return word(1, 10);
    if (roll < 30) return word(40, 140);
    if (roll < 44) return "<Space>";
    if (roll < 50) return "<Enter>";
    if (roll < 53) return "<Tab>";
    if (roll < 58) return "<BS>";
    if (roll < 62) return "<Del>";
    if (roll < 63) return "<Ins>";
    if (roll < 65) return "<Esc>";
    if (roll < 90) return movement();
    return command();
  }

  std::mt19937_64 rng_;
};

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Kept where the alarm handler can reach it.
char hang_message[512];

void on_alarm(int) {
  [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, hang_message, std::strlen(hang_message));
  std::_Exit(3);
}

struct Run {
  HeadlessPlatform platform{true};
  Disk disk;
  Session session;
  Editor& ed = session.ed;
  PrintBackground printing{ed, session.print};

  explicit Run(std::size_t pool) : session(platform, disk, pool) {
    ed.background = &printing;
    platform.set_background_probe([this] { return printing.busy(); });
  }
};

bool save(Editor& ed, const std::string& name) {
  TextWriter out = ed.disk.open_writer(ed.disk.resolve(name));
  return out.is_open() && write_document(ed, out) == WriteFailure::None && out.finish();
}

// The document loaded at start-up, into a pool that may be too small for
// it, and drawn: saved, it holds the file's words and line ends, or the
// first of them where the load stopped, none lost or joined to the next.
std::string check_loaded_words(Editor& ed) {
  if (!save(ed, "LOADED.TXT")) return "";  // a full disk is no finding
  std::string loaded = test::words_and_returns(read_file("LOADED.TXT"));
  std::string file = test::words_and_returns(read_file(DocumentFile));
  if (holds_every_file_whole(ed) ? loaded == file : file.starts_with(loaded)) return "";
  return "the document as loaded and drawn lost or joined words (work/DOC.TXT and "
         "work/LOADED.TXT)";
}

// Plays the script; the first store check that fails is the finding.
std::string play(Run& run, const std::string& script, bool with_document) {
  std::string error;
  auto steps = parse_key_script(script, error);
  if (!steps) return "bad script: " + error;
  std::size_t total = steps->size();
  run.platform.play_script(std::move(*steps));
  // The case ends as a hang-up does: a word that the insert editor or a
  // hyphen prompt holds goes back into the document, as for the rescue.
  run.platform.end_as_hang_up();
  if (!prepare_program(run.ed)) return "";
  std::size_t turns = 0;
  try {
    begin_main_loop(run.ed, with_document ? std::string(" ") + DocumentFile : "");
    if (with_document) {
      std::string lost = check_loaded_words(run.ed);
      if (!lost.empty()) return lost;
    }
    for (;;) {
      std::string problems = check_document(
          run.ed, search_text_bytes(run.ed, run.session.search) + print_held_bytes(run.session.print));
      if (!problems.empty()) {
        return "store broken after key " + std::to_string(total - run.platform.script_left()) +
               " (" + std::to_string(turns) + " turns):\n" + problems;
      }
      if (!main_loop_turn(run.session)) break;
      ++turns;
    }
  } catch (const RunEnded&) {
  }
  return "";
}

// The document as saved must load and save again with the same words and
// hard line ends (test::words_and_returns).
std::string round_trip(Editor& ed) {
  if (!save(ed, "RT1.TXT")) return "";  // a full disk is no finding
  Run loaded(64 << 20);
  if (!prepare_program(loaded.ed)) return "";
  // Prompts while the window is drawn (a hyphen for a long word) are
  // answered as a user in a hurry would: with Esc.
  loaded.platform.play_script(std::vector<ScriptStep>(400, ScriptStep{false, key::Esc}));
  try {
    begin_main_loop(loaded.ed, " RT1.TXT");
  } catch (const RunEnded&) {
    return "loading the saved document asked for more than 400 keys";
  }
  if (!save(loaded.ed, "RT2.TXT")) return "";
  if (test::words_and_returns(read_file("RT1.TXT")) !=
      test::words_and_returns(read_file("RT2.TXT"))) {
    return "save, load and save again changed the text (work/RT1.TXT and work/RT2.TXT)";
  }
  return "";
}

// One case again, from the files the run left, with the element at
// the cursor and its neighbours shown when the store breaks.
int replay(const Case& c, const fs::path& out, bool check_round_trip) {
  fs::path work = out / "replay";
  fs::remove_all(work);
  fs::create_directories(work);
  fs::current_path(work);
  if (!c.document.empty()) write_file(DocumentFile, c.document);
  Run run(c.pool);
  std::string finding = play(run, c.script, !c.document.empty());
  if (finding.empty() && check_round_trip) finding = round_trip(run.ed);
  Editor& ed = run.ed;
  std::string around;
  NodeRef n = ed.cursor.node;
  for (int i = 0; i < 2 && prev_node(ed, n) != NoNode; ++i) n = prev_node(ed, n);
  for (int i = 0; i < 5 && n != NoNode; ++i, n = next_node(ed, n)) {
    around += (n == ed.cursor.node ? "[" : "<") + std::string(node_text(ed, n)) +
              (n == ed.cursor.node ? "] " : "> ");
  }
  std::fprintf(stderr, "%s\naround the cursor: %s\n", finding.c_str(), around.c_str());
  std::fprintf(stderr, "%s\ncursor row %d col %d line %d page %d offset %d pending %d\n",
               finding.empty() ? "no finding" : finding.c_str(), ed.cursor.row, ed.cursor.col,
               ed.cursor.line, ed.cursor.page, ed.cursor.offset, ed.PendingCount);
  return finding.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  double seconds = 60;
  long cases = -1;
  fs::path replay_dir;
  bool check_round_trip = false;
  fs::path out = fs::current_path() / "fuzz-keys-out";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (option == "--seconds") seconds = std::strtod(argv[i + 1], nullptr);
    else if (option == "--cases") cases = std::strtol(argv[i + 1], nullptr, 10);
    else if (option == "--out") out = fs::absolute(argv[i + 1]);
    else if (option == "--replay") replay_dir = fs::absolute(argv[i + 1]);
    else if (option == "--round-trip") check_round_trip = std::string(argv[i + 1]) == "on";
  }
  if (!replay_dir.empty()) {
    return replay(Case{std::stoul(read_file(replay_dir / "case.pool")), read_file(replay_dir / "case.txt"),
                       read_file(replay_dir / "case.keys")},
                  out, check_round_trip);
  }
  fs::create_directories(out);
  fs::path work = out / "work";
  std::signal(SIGALRM, on_alarm);

  Generator generator(seed);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long done = 0;
  for (; cases < 0 ? std::chrono::steady_clock::now() < deadline : done < cases; ++done) {
    Case c = generator.next();
    write_file(out / "case.keys", c.script);
    write_file(out / "case.txt", c.document);
    write_file(out / "case.pool", std::to_string(c.pool));
    std::string replay = "cd \"$(mktemp -d)\" && " +
                         std::string(c.document.empty() ? "" : "cp '" + (out / "case.txt").string() + "' DOC.TXT && ") +
                         "quillora --headless --memory " + std::to_string(c.pool) + " --keys '" +
                         (out / "case.keys").string() + "'" + (c.document.empty() ? "" : " DOC.TXT");
    write_file(out / "case.sh", replay + "\n");
    std::snprintf(hang_message, sizeof hang_message,
                  "key fuzzer: case %ld (seed %llu) hangs; replay: sh %s\n", done,
                  static_cast<unsigned long long>(seed), (out / "case.sh").c_str());

    fs::remove_all(work);
    fs::create_directories(work);
    fs::current_path(work);
    if (!c.document.empty()) write_file(DocumentFile, c.document);

    alarm(CaseSeconds);
    Run run(c.pool);
    std::string finding = play(run, c.script, !c.document.empty());
    if (finding.empty() && check_round_trip) finding = round_trip(run.ed);
    alarm(0);
    fs::current_path(out);
    if (!finding.empty()) {
      std::fprintf(stderr, "key fuzzer: case %ld (seed %llu): %s\nreplay: sh %s\n", done,
                   static_cast<unsigned long long>(seed), finding.c_str(), (out / "case.sh").c_str());
      return 1;
    }
  }
  std::printf("key fuzzer: %ld cases, seed %llu, no finding\n", done, static_cast<unsigned long long>(seed));
  return 0;
}
