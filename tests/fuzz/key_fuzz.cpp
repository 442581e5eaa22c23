// The key fuzzer: random key scripts, weighted toward the commands that
// exist, played over empty and loaded documents in small and large pools
// (some about as large as the document takes). Keys type characters of
// every length in UTF-8; half the cases read files as a UTF-8 locale does,
// their documents holding UTF-8 words, now and then with a byte that makes
// no character. The document as loaded and
// drawn must hold the file's words, or the first of them where the pool
// ran out; after every key the document store must pass its check; a case
// must end in bounded time; and, with --round-trip on, the document it leaves,
// saved, loaded and saved again, must give the same bytes (off by default
// while a word longer than the rest of its line still takes a hyphen at
// the prompt when the file is loaded again). Sanitizer reports end the run.
//
// With --form plain the documents are plain text files as Linux keeps
// them (long lines, runs of blanks, LF or CR LF, maybe no final line end),
// read in the plain form: loaded and drawn they must save byte for byte;
// at the end the document must save with its own words (loaded again, it
// holds the same ones); and save, load and save again must give the same
// bytes.
//
//   quillora_key_fuzz [--seed N] [--seconds S] [--cases N] [--out DIR] [--round-trip on]
//                     [--form plain]
//   quillora_key_fuzz --replay DIR   (one case again, from the files below)
//
// Before each case its document and key script are written to DIR as
// case.txt, case.keys, case.pool, case.encoding (utf-8 or cp437) and
// case.form (marked or plain) with
// the command that replays it in case.sh, so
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
#include "platform/cp437.hpp"
#include "platform/disk.hpp"
#include "platform/file_format.hpp"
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
  // Files read as the program reads them in a UTF-8 locale (--encoding
  // auto, line ends and form from the file), or all as code page 437 with
  // CR LF.
  bool utf8 = false;
  // Plain text files, read in the plain form with their own line ends.
  bool plain = false;
};

// How a case reads and writes files.
FormatChoice format_choice(bool utf8, bool plain) {
  if (plain) return FormatChoice{FormatChoice::Reading::Auto, std::nullopt, utf8, DocumentForm::Plain};
  if (!utf8) return FormatChoice{};
  return FormatChoice{FormatChoice::Reading::Auto, std::nullopt, true, std::nullopt};
}

class Generator {
 public:
  Generator(std::uint64_t seed, bool plain) : rng_(seed), plain_(plain) {}

  Case next() {
    // 0: about what the document takes (five bytes or so a character), so
    // that its load fills the pool to the last few bytes or runs out.
    static constexpr std::size_t Pools[] = {600, 2048, 4096, 64 * 1024, 1 << 20, 0};
    Case c;
    c.pool = Pools[below(std::size(Pools))];
    c.utf8 = chance(1, 2);
    c.plain = plain_;
    if (chance(2, 3)) c.document = plain_ ? plain_document(c.utf8) : document(c.utf8);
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

  // A document's word as a key script types it: in UTF-8.
  static std::string typed(const std::string& word) {
    std::string keys;
    for (unsigned char c : word) keys += cp437_to_utf8(c);
    return keys;
  }

  // A word in UTF-8 with characters of two, three and four bytes: some
  // that code page 437 holds, wide ones, combining marks, emoji with skin
  // tones and joiners, and the two characters that mark breaks.
  std::string utf8_word(std::size_t shortest, std::size_t longest) {
    static constexpr const char* Pieces[] = {
        "a", "e", "T", "7", "\u00e9", "\u00df", "\u00bd", "\u2502", "\u0159", "\u0142",
        "\u20ac", "\u201c", "\u201d", "\u2014", "\u2026", "\u00a9", "\u03a9", "\u0436",
        "\u05e9", "\u0627", "\u0915\u094d\u0937", "\u0e01\u0e33", "\u65e5", "\u672c",
        "\ud55c", "\uff21", "e\u0301", "\u0301", "\U0001F600", "\U0001F44D\U0001F3FD",
        "\U0001F469\u200d\U0001F467", "\u2500", "\u2219"};
    std::size_t n = shortest + below(longest - shortest + 1);
    std::string w;
    for (std::size_t i = 0; i < n; ++i) w += Pieces[below(std::size(Pieces))];
    return w;
  }

  // Now and then a byte that makes no UTF-8 character, which makes the
  // file one to be read byte for byte. It goes before a blank: between a
  // CR and its LF it would part them into two line ends.
  std::string spoiled(std::string text) {
    static constexpr const char* Faults[] = {"\x80", "\xC3", "\xE2\x94", "\xC0\xAF",
                                             "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
    std::size_t at = text.empty() ? std::string::npos : text.find(' ', below(text.size()));
    if (at != std::string::npos && chance(1, 8)) text.insert(at, Faults[below(std::size(Faults))]);
    return text;
  }

  // Lines of words in the program's own format: CR LF line ends, now and
  // then a page break or a word longer than a line.
  std::string document(bool utf8) {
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
        std::string w = chance(1, 40) ? word(40, 120) : word(1, 9);
        if (utf8) w = chance(1, 2) ? utf8_word(1, 9) : typed(w);
        text += w;
      }
      text += "\r\n";
    }
    return utf8 ? spoiled(text) : text;
  }

  // A text file as other programs write it: lines of any length (many
  // wider than the window), words parted by runs of blanks and tabs,
  // trailing blanks, empty lines, LF or CR LF (now and then mixed, or a CR
  // alone), a form feed, and maybe no line end after the last line.
  std::string plain_document(bool utf8) {
    static constexpr const char* Gaps[] = {" ", " ", " ", "  ", "   ", "\t", " \t", "\t  "};
    const std::string line_end = chance(1, 2) ? "\n" : "\r\n";
    std::string text;
    std::size_t lines = below(80);
    for (std::size_t i = 0; i < lines; ++i) {
      if (chance(1, 40)) text += "\f";
      std::size_t words = chance(1, 8) ? 0 : below(chance(1, 3) ? 40 : 12);
      if (chance(1, 10)) text += Gaps[below(std::size(Gaps))];
      for (std::size_t j = 0; j < words; ++j) {
        if (j > 0) text += Gaps[below(std::size(Gaps))];
        std::string w = chance(1, 40) ? word(40, 120) : word(1, 9);
        text += utf8 && chance(1, 2) ? utf8_word(1, 9) : utf8 ? typed(w) : w;
      }
      if (chance(1, 10)) text += Gaps[below(std::size(Gaps))];
      text += chance(1, 30) ? (chance(1, 2) ? "\r" : line_end == "\n" ? "\r\n" : "\n") : line_end;
    }
    if (!text.empty() && chance(1, 4)) text.pop_back();
    return utf8 ? spoiled(text) : text;
  }

  std::string name() {
    static constexpr const char* Names[] = {"A.TXT", "B.TXT", "DOC.TXT", "!BLOCK.TXT"};
    return Names[below(std::size(Names))];
  }

  std::string answer() {
    static constexpr const char* Answers[] = {"y", "n", "<Esc>", "<Enter>", ""};
    return Answers[below(std::size(Answers))];
  }

  // A search or replacement text, typed: ASCII or UTF-8 of any length.
  std::string search_text() { return chance(1, 2) ? typed(word(1, 4)) : utf8_word(1, 4); }

  std::string command() {
    switch (below(9)) {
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
      case 6: return "<A-f>" + std::string(chance(1, 2) ? "1" : "2") + search_text() + "<Enter><Esc>";
      case 7: {
        static constexpr const char* Confirms[] = {"y", "n", "<Esc>"};
        return "<A-f>3" + std::string(Confirms[below(std::size(Confirms))]) + search_text() +
               "<Enter>" + search_text() + "<Enter>" + answer() + answer() + "<Esc>";
      }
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
    if (roll < 20) return typed(word(1, 10));
    if (roll < 28) return utf8_word(1, 10);
    if (roll < 30) return typed(word(40, 140));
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
  bool plain_;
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

  Run(std::size_t pool, bool utf8, bool plain) : session(platform, disk, pool) {
    ed.format_choice = format_choice(utf8, plain);
    ed.background = &printing;
    platform.set_background_probe([this] { return printing.busy(); });
  }
};

// Written in the document's own format, as a save writes it.
bool save(Editor& ed, const std::string& name) {
  TextWriter out = ed.disk.open_writer(ed.disk.resolve(name));
  out.set_format(ed.doc.format);
  return out.is_open() && write_document(ed, out) == WriteFailure::None && out.finish();
}

// The document loaded at start-up, into a pool that may be too small for
// it, and drawn: saved, it holds the file's words and line ends, or the
// first of them where the load stopped, none lost or joined to the next.
// A plain file held whole comes back byte for byte.
std::string check_loaded_words(Editor& ed, bool plain) {
  if (!save(ed, "LOADED.TXT")) return "";  // a full disk is no finding
  if (plain && holds_every_file_whole(ed) && read_file("LOADED.TXT") != read_file(DocumentFile)) {
    return "the plain document as loaded and drawn saved other bytes (work/DOC.TXT and "
           "work/LOADED.TXT)";
  }
  std::string loaded = test::words_and_returns(read_file("LOADED.TXT"));
  std::string file = test::words_and_returns(read_file(DocumentFile));
  if (holds_every_file_whole(ed) ? loaded == file : file.starts_with(loaded)) return "";
  return "the document as loaded and drawn lost or joined words (work/DOC.TXT and "
         "work/LOADED.TXT)";
}

// Plays the script; the first store check that fails is the finding.
std::string play(Run& run, const std::string& script, bool with_document, bool plain) {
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
      std::string lost = check_loaded_words(run.ed, plain);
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

// A plain document saves its own words, and saved, loaded and saved again
// it gives the same bytes.
std::string plain_round_trip(Editor& ed, Editor& loaded) {
  std::string held = test::document_words(ed);
  std::string saved = test::document_words(loaded);
  if (held != saved) {
    write_file("HELD.WORDS", held);
    write_file("SAVED.WORDS", saved);
    return "the saved plain document does not hold the document's words (work/HELD.WORDS "
           "and work/SAVED.WORDS)";
  }
  if (read_file("RT1.TXT") != read_file("RT2.TXT")) {
    return "a plain document saved, loaded and saved again changed (work/RT1.TXT and "
           "work/RT2.TXT)";
  }
  return "";
}

// The document as saved must load and save again with the same words and
// hard line ends (test::words_and_returns).
std::string round_trip(Editor& ed, bool utf8, bool plain) {
  if (!save(ed, "RT1.TXT")) return "";  // a full disk is no finding
  Run loaded(64 << 20, utf8, plain);
  // A plain document is read back in its own encoding: the part of a file
  // a small pool held may read otherwise on its own.
  if (plain) {
    loaded.ed.format_choice.encoding = ed.doc.format.encoding == Encoding::Utf8
                                           ? FormatChoice::Reading::Utf8
                                           : FormatChoice::Reading::Cp437;
  }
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
  if (plain) return plain_round_trip(ed, loaded.ed);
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
  Run run(c.pool, c.utf8, c.plain);
  std::string finding = play(run, c.script, !c.document.empty(), c.plain);
  if (finding.empty() && check_round_trip) finding = round_trip(run.ed, c.utf8, c.plain);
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
  bool plain = false;
  fs::path out = fs::current_path() / "fuzz-keys-out";
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (option == "--seconds") seconds = std::strtod(argv[i + 1], nullptr);
    else if (option == "--cases") cases = std::strtol(argv[i + 1], nullptr, 10);
    else if (option == "--out") out = fs::absolute(argv[i + 1]);
    else if (option == "--replay") replay_dir = fs::absolute(argv[i + 1]);
    else if (option == "--round-trip") check_round_trip = std::string(argv[i + 1]) == "on";
    else if (option == "--form") plain = std::string(argv[i + 1]) == "plain";
    else {
      std::fprintf(stderr, "key fuzzer: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (!replay_dir.empty()) {
    return replay(Case{std::stoul(read_file(replay_dir / "case.pool")), read_file(replay_dir / "case.txt"),
                       read_file(replay_dir / "case.keys"),
                       read_file(replay_dir / "case.encoding") == "utf-8",
                       read_file(replay_dir / "case.form") == "plain"},
                  out, check_round_trip);
  }
  fs::create_directories(out);
  fs::path work = out / "work";
  std::signal(SIGALRM, on_alarm);

  Generator generator(seed, plain);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long done = 0;
  for (; cases < 0 ? std::chrono::steady_clock::now() < deadline : done < cases; ++done) {
    Case c = generator.next();
    write_file(out / "case.keys", c.script);
    write_file(out / "case.txt", c.document);
    write_file(out / "case.pool", std::to_string(c.pool));
    write_file(out / "case.encoding", c.utf8 ? "utf-8" : "cp437");
    write_file(out / "case.form", c.plain ? "plain" : "marked");
    std::string replay = "cd \"$(mktemp -d)\" && " +
                         std::string(c.document.empty() ? "" : "cp '" + (out / "case.txt").string() + "' DOC.TXT && ") +
                         (c.plain  ? std::string(c.utf8 ? "LC_ALL=C.UTF-8" : "LC_ALL=C") + " quillora --form plain"
                          : c.utf8 ? "LC_ALL=C.UTF-8 quillora"
                                   : "LC_ALL=C quillora --encoding cp437 --line-ends crlf") +
                         " --headless --memory " + std::to_string(c.pool) + " --keys '" +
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
    Run run(c.pool, c.utf8, c.plain);
    std::string finding = play(run, c.script, !c.document.empty(), c.plain);
    if (finding.empty() && check_round_trip) finding = round_trip(run.ed, c.utf8, c.plain);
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
