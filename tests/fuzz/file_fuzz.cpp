// The file fuzzer: random files go through load and save, and every byte
// must come back apart from the normal forms of docs/files.md.
//
//   quillora_file_fuzz [--seed N] [--seconds S]
//   quillora_file_fuzz --file PATH      (checks one file, as kept by a run)
//
// Each file is checked three ways: read into elements and written again
// it gives exactly its normal form; loaded and saved as a user does it
// (the window drawn, hyphen prompts answered with Esc), and once more,
// its text is all there; loaded into a small pool (often one a few bytes
// short of the file), the load stops cleanly, the document says it is
// incomplete, and the window drawn over the full pool keeps every loaded
// word apart and whole. Those are the marked form's; in the plain form the
// file loaded and saved is the file, whether read as code page 437 or by
// the encoding it holds (UTF-8 or not, in a UTF-8 locale or not), and a
// load into a small pool keeps the words it holds. Files hold text in many
// scripts, valid UTF-8 and UTF-8 spoiled by bytes that make no character. A file with a NUL byte
// is refused whole. A file that fails is
// written to file-fuzz-SEED-N.bin and the run ends with status 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/document_format.hpp"
#include "files/known_files.hpp"
#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "store/chain.hpp"
#include "support/harness.hpp"
#include "support/saved_words.hpp"
#include "support/temp_dir.hpp"

namespace quillora {
namespace {

using test::Harness;
using test::TempDir;

constexpr char Pad = 0x1A;

// --- the normal forms -------------------------------------------------

// What a file written back after reading it must hold: trailing 0x1A
// padding gone; every line end (LF, CRs before an LF, each lone CR) one
// CR LF; 0xF8 before a bare LF written as 0xF9; a page break followed by
// anything but a line end gains one; a last line gains a line end (and a
// blank first when it ends in a 0xC4 or 0xF9 that is text).
std::string normal_form(std::string_view in) {
  while (!in.empty() && in.back() == Pad) in.remove_suffix(1);
  std::string lines;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r') {
      std::size_t j = i;
      while (j < in.size() && in[j] == '\r') ++j;
      if (j < in.size() && in[j] == '\n') {
        lines += '\n';
        i = j;
      } else {
        lines.append(j - i, '\n');
        i = j - 1;
      }
    } else if (in[i] == '\n') {
      if (i > 0 && in[i - 1] == '\xF8') lines.back() = '\xF9';
      lines += '\n';
    } else {
      lines += in[i];
    }
  }
  std::string out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == '\n') {
      out += "\r\n";
      continue;
    }
    out += lines[k];
    if (lines[k] == '\x0C' && (k + 1 == lines.size() || lines[k + 1] != '\n')) out += "\r\n";
  }
  if (!out.empty() && out.back() != '\n') {
    // A last line without its line end: a 0xC4 or 0xF9 ending it is text,
    // and a blank keeps it so.
    if (out.back() == '\xC4' || out.back() == '\xF9') out += ' ';
    out += "\r\n";
  }
  return out;
}

// The text of a file in its normal form, without what the screen's
// re-flow and hyphenation may change: blanks, tabs, line ends and the
// soft and hyphen breaks at lines' ends.
std::string text_bytes(const std::string& normal) {
  std::string out;
  for (std::size_t i = 0; i < normal.size(); ++i) {
    char c = normal[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    bool at_line_end = i + 1 < normal.size() && normal[i + 1] == '\r';
    if ((c == '\xC4' || c == '\xF9') && at_line_end) continue;
    out += c;
  }
  return out;
}

// --- files ---------------------------------------------------------------

const char* const Sentences[] = {
    "P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl \u010f\u00e1belsk\u00e9 \u00f3dy.",
    "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144.",
    "Falsches \u00dcben von Xylophonmusik qu\u00e4lt jeden gr\u00f6\u00dferen Zwerg.",
    "\u039e\u03b5\u03c3\u03ba\u03b5\u03c0\u03ac\u03b6\u03c9 \u03c4\u03b7\u03bd \u03c8\u03c5\u03c7\u03bf\u03c6\u03b8\u03cc\u03c1\u03b1 \u03b2\u03b4\u03b5\u03bb\u03c5\u03b3\u03bc\u03af\u03b1.",
    "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u044d\u0442\u0438\u0445 \u043c\u044f\u0433\u043a\u0438\u0445 \u0444\u0440\u0430\u043d\u0446\u0443\u0437\u0441\u043a\u0438\u0445 \u0431\u0443\u043b\u043e\u043a.",
    "\u5929\u5730\u7384\u9ec4\uff0c\u5b87\u5b99\u6d2a\u8352\u3002",
    "\u3044\u308d\u306f\u306b\u307b\u3078\u3068 \u3061\u308a\u306c\u308b\u3092",
    "\u0635\u0650\u0641 \u062e\u064e\u0644\u0642\u064e \u062e\u064e\u0648\u062f\u0650",
    "\u05d3\u05d2 \u05e1\u05e7\u05e8\u05df \u05e9\u05d8 \u05d1\u05d9\u05dd",
    "\u0915\u094d\u0937 \u0924\u094d\u0930 \u091c\u094d\u091e",
    "\xF0\x9F\x98\x80 \xF0\x9F\x8E\x89 caf\u00e9 na\u00efve \u2500\u2500\u2500 \u2219",
    "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
    "It is 20\xF8 C. \xC4\xC4\xC4\xC4 \xF9 item \xB3 box \xC4",
    "\U0001F469\u200d\U0001F469\u200d\U0001F467 \U0001F44D\U0001F3FD \U0001F1E8\U0001F1FF",
    "Cafe\u0301 a\u0308 n\u0303 \u0939\u093f\u0928\u094d\u0926\u0940 \u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22",
    "\u201cQuoted\u201d \u2018it\u2019s\u2019 \u2014 \u2026 \u00a9 \u20ac5 \u2122",
    "\u250c\u2500\u2500\u2510 \u2502 \u2514\u2500\u2500\u2518 \u2550\u256c \u00bd \u00b0",
};

class FileMaker {
 public:
  explicit FileMaker(std::mt19937_64& random) : random_(random) {}

  std::string make() {
    switch (pick(6)) {
      case 0: return random_bytes();
      case 1: return marker_soup();
      case 2: return text(line_end());
      case 3: return long_lines();
      case 4: return spoiled(text(line_end()));
      default: return text(line_end()) + marker_soup();
    }
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  bool chance(int percent) { return pick(100) < static_cast<std::size_t>(percent); }

  std::string line_end() {
    static const char* const ends[] = {"\n", "\r\n", "\r"};
    return ends[pick(3)];
  }

  std::string padding() { return chance(20) ? std::string(1 + pick(3), Pad) : std::string(); }

  std::string random_bytes() {
    std::string s(pick(600), ' ');
    bool nul = chance(10);
    for (char& c : s) {
      c = static_cast<char>(pick(256));
      if (c == 0 && !nul) c = 'n';
    }
    return s + padding();
  }

  std::string marker_soup() {
    static const char* const parts[] = {" ", "\t", "\r", "\n", "\r\n", "\x0C", "\x1A", "\xC4",
                                        "\xF9", "\xF8", "a", "bc", "\xC4\x87", "word"};
    std::string s;
    for (std::size_t n = pick(200); n > 0; --n) s += parts[pick(std::size(parts))];
    return s + padding();
  }

  std::string text(const std::string& end) {
    std::string s;
    for (std::size_t n = 1 + pick(60); n > 0; --n) {
      s += Sentences[pick(std::size(Sentences))];
      s += chance(30) ? end : " ";
    }
    if (chance(30)) s.resize(s.size() - end.size());  // no line end after the last line
    return s + padding();
  }

  // UTF-8 text with bytes that make no character: stray continuation
  // bytes, characters cut short, overlong forms, surrogates, bytes past
  // U+10FFFF.
  std::string spoiled(std::string s) {
    static const char* const faults[] = {"\x80", "\xBF", "\xC3", "\xE2\x94", "\xF0\x9F\x98",
                                         "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFE",
                                         "\xFF"};
    for (std::size_t n = 1 + pick(3); n > 0; --n) {
      s.insert(pick(s.size() + 1), faults[pick(std::size(faults))]);
    }
    return s;
  }

  std::string long_lines() {
    std::string s;
    for (std::size_t lines = 1 + pick(6); lines > 0; --lines) {
      for (std::size_t words = pick(40); words > 0; --words) {
        std::size_t length = chance(20) ? 50 + pick(300) : 1 + pick(12);
        s += std::string(length, static_cast<char>('a' + pick(26)));
        s += ' ';
      }
      s += line_end();
    }
    return s;
  }

  std::mt19937_64& random_;
};

// --- the checks ----------------------------------------------------------

bool has_nul(const std::string& bytes) { return bytes.find('\0') != std::string::npos; }

// Read into elements and written again, without the screen.
std::string through_the_format(const std::string& bytes) {
  TempDir dir;
  dir.write("in.txt", bytes);
  Harness h(8 << 20);
  TextReader in;
  h.disk.open_reader(h.disk.resolve("IN.TXT"), in);
  h.ed.cursor.node = h.ed.doc.head;
  insert_file_elements(h.ed, in);
  TextWriter out = h.disk.open_writer(h.disk.resolve("OUT.TXT"));
  write_document(h.ed, out);
  out.finish();
  return dir.read("OUT.TXT").value_or("(not written)");
}

// Whether the last load_and_save told the user that memory ran out.
bool ran_out_of_memory = false;

// The marked form, whatever the file holds, with code page 437 and CR LF:
// the normal forms above are its own.
const FormatChoice Marked{FormatChoice::Reading::Cp437, LineEnds::CrLf, false, DocumentForm::Marked};
// The plain form, every byte kept.
const FormatChoice Plain{FormatChoice::Reading::Cp437, std::nullopt, false, DocumentForm::Plain};
// The plain form with the encoding chosen from the file, in a locale that
// is UTF-8 and in one that is not: every byte kept too.
const FormatChoice PlainUtf8Locale{FormatChoice::Reading::Auto, std::nullopt, true, DocumentForm::Plain};
const FormatChoice PlainOtherLocale{FormatChoice::Reading::Auto, std::nullopt, false, DocumentForm::Plain};

// Loaded as a user does it (the window drawn, prompts answered with Esc)
// and written over itself as a save writes it.

std::string load_and_save(const std::string& bytes, std::size_t pool, Harness** kept = nullptr,
                          const FormatChoice& choice = Marked) {
  TempDir dir;
  dir.write("in.txt", bytes);
  static std::unique_ptr<Harness> h;
  h = std::make_unique<Harness>(pool);
  h->ed.format_choice = choice;
  test::OutOfMemorySeen seen(h->ed);
  h->start_editing();
  h->ed.DocumentName.assign("IN.TXT");
  std::string escapes;
  for (int i = 0; i < 400; ++i) escapes += "<Esc>";
  h->keys(escapes);
  load_file(h->ed, LoadMode::StartUp);
  ran_out_of_memory = seen.count() > 0;
  if (kept) *kept = h.get();
  if (has_nul(bytes)) return dir.read("in.txt").value_or("(gone)");
  FileReplacement out = h->disk.open_replacement(h->disk.resolve("IN.TXT"));
  out.writer().set_format(h->ed.doc.format);
  if (write_document(h->ed, out.writer()) != WriteFailure::None || !out.commit()) return "(failed)";
  return dir.read("in.txt").value_or("(gone)");
}

// A pool that can't hold the whole file, which takes `whole` bytes: half
// the time a few bytes short of it, so that the load fills it to the edge.
std::size_t pool_short_of(std::size_t whole, std::mt19937_64& random) {
  auto upto = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
  if (whole > 700 && upto(1) == 0) return whole - 1 - upto(std::min<std::size_t>(whole - 700, 160));
  return 600 + upto(4000);
}

void report(const char* what, const std::string& bytes, std::uint64_t seed, long n) {
  std::string name = "file-fuzz-" + std::to_string(seed) + "-" + std::to_string(n) + ".bin";
  std::ofstream(name, std::ios::binary) << bytes;
  std::fprintf(stderr, "file fuzz: %s (seed %llu, file %ld, kept as %s)\n", what,
               static_cast<unsigned long long>(seed), n, name.c_str());
}

// In the plain form every byte comes back, the window drawn or not; into a
// small pool, the words loaded come back, none lost or joined.
bool check_plain(const std::string& bytes, std::size_t small, std::uint64_t seed, long n) {
  if (load_and_save(bytes, 8 << 20, nullptr, Plain) != bytes) {
    return report("a plain file loaded and saved changed", bytes, seed, n), false;
  }
  for (const FormatChoice* choice : {&PlainUtf8Locale, &PlainOtherLocale}) {
    if (load_and_save(bytes, 8 << 20, nullptr, *choice) != bytes) {
      const char* locale = choice->utf8_locale ? "a UTF-8" : "another";
      std::string what = std::string("a plain file read by its encoding in ") + locale +
                         " locale, loaded and saved, changed";
      return report(what.c_str(), bytes, seed, n), false;
    }
  }
  Harness* h = nullptr;
  std::string part = load_and_save(bytes, small, &h, Plain);
  bool whole = holds_every_file_whole(h->ed) && !ran_out_of_memory;
  // The part's last line ends as the file's last line does, maybe inside
  // a word.
  std::string loaded = test::plain_words(part);
  if (!whole && loaded.ends_with("<return>\n")) loaded.resize(loaded.size() - 9);
  if (!whole && loaded.ends_with('\n')) loaded.pop_back();
  if (whole ? part != bytes : !test::plain_words(bytes).starts_with(loaded)) {
    std::string what = "a plain file loaded into a small pool lost or joined a word (FILE_FUZZ_POOL=" +
                       std::to_string(small) + ")";
    return report(what.c_str(), bytes, seed, n), false;
  }
  return true;
}

bool check(const std::string& bytes, std::mt19937_64& random, std::uint64_t seed, long n) {
  if (has_nul(bytes)) {
    // Refused whole: the file stays and nothing is loaded.
    Harness* h = nullptr;
    if (load_and_save(bytes, 1 << 20, &h) != bytes || h->chain() != "") {
      return report("a file with NUL was not refused cleanly", bytes, seed, n), false;
    }
    return true;
  }
  if (through_the_format(bytes) != normal_form(bytes)) {
    return report("read and written, a byte changed", bytes, seed, n), false;
  }
  // Drawing the window re-flows lines and may hyphenate: only the text
  // must stay, through a second round too.
  Harness* h = nullptr;
  std::string once = load_and_save(bytes, 8 << 20, &h);
  std::size_t whole = h->ed.doc.pool.capacity() - h->ed.doc.pool.free_bytes();
  std::string text = text_bytes(normal_form(bytes));
  if (text_bytes(once) != text) return report("a load and save lost text", bytes, seed, n), false;
  if (text_bytes(load_and_save(once, 8 << 20)) != text) {
    return report("a second load and save lost text", bytes, seed, n), false;
  }
  // A pool too small for the file, often only a few bytes short of what
  // the file takes: the load stops cleanly, a document that lacks text
  // says so, and the window drawn over the full pool loses and joins no
  // word: the loaded part of the file saves as itself.
  std::size_t small = pool_short_of(whole, random);
  if (const char* pool = std::getenv("FILE_FUZZ_POOL")) small = std::strtoul(pool, nullptr, 10);
  std::string part = load_and_save(bytes, small, &h);
  std::string pool_note = " (FILE_FUZZ_POOL=" + std::to_string(small) + ")";
  if (holds_every_file_whole(h->ed) && !ran_out_of_memory && text_bytes(part) != text) {
    std::string what = "a load that lost text was not marked incomplete" + pool_note;
    return report(what.c_str(), bytes, seed, n), false;
  }
  if (!test::words_and_returns(normal_form(bytes)).starts_with(test::words_and_returns(part))) {
    std::string what = "a load into a small pool, drawn and saved, lost or joined a word" + pool_note;
    return report(what.c_str(), bytes, seed, n), false;
  }
  return check_plain(bytes, small, seed, n);
}

}  // namespace
}  // namespace quillora

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  double seconds = 60;
  const char* file = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    if (name == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    if (name == "--seconds") seconds = std::strtod(argv[i + 1], nullptr);
    if (name == "--file") file = argv[i + 1];
  }
  std::mt19937_64 random(seed);
  if (file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return quillora::check(bytes, random, seed, -1) ? 0 : 1;
  }
  quillora::FileMaker maker(random);
  auto start = std::chrono::steady_clock::now();
  long n = 0;
  while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
    std::string bytes = maker.make();
    if (!quillora::check(bytes, random, seed, n)) return 1;
    ++n;
  }
  std::printf("file fuzz: %ld files, seed %llu, no finding\n", n, static_cast<unsigned long long>(seed));
  return 0;
}
