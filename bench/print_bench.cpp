// Printing a 10 MB document of paragraphs: spooling with right
// justification (the chain laid out by the first spool, then again), one
// background print step on documents of two sizes, and justify_line alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "display/menu_area.hpp"
#include "files/load_file.hpp"
#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "print/job_control.hpp"
#include "print/justify.hpp"
#include "print/print_job.hpp"
#include "print/spooler.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"

namespace {

using namespace quillora;
namespace fs = std::filesystem;

constexpr std::size_t DocumentBytes = 10u << 20;
constexpr std::size_t PoolBytes = 256u << 20;

// A file of paragraphs (40 to 160 words each, one line a paragraph, a
// blank line between) in a directory that is removed at the end. The same
// text as bench/compare_par.sh makes.
struct Paragraphs {
  explicit Paragraphs(std::size_t bytes) {
    std::string pattern = (fs::temp_directory_path() / "quillora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    path = dir + "/PARAS.TXT";
    static const char* words[] = {"the", "quick", "brown", "fox",   "jumps", "over",
                                  "a",   "lazy",  "dog",   "and",   "keeps", "running",
                                  "far", "into",  "woods", "while", "birds", "sing"};
    std::ofstream out(path, std::ios::binary);
    std::uint64_t seed = 7;
    auto next = [&seed] { return seed = seed * 16807 % 2147483647; };
    while (size < bytes) {
      std::string paragraph;
      for (std::uint64_t n = 40 + next() % 121, i = 0; i < n; ++i) {
        if (i > 0) paragraph += ' ';
        paragraph += words[next() % 18];
      }
      out << paragraph << "\n\n";
      size += paragraph.size() + 2;
    }
  }
  ~Paragraphs() { fs::remove_all(dir); }
  std::string dir, path;
  std::size_t size = 0;
};

Paragraphs& paragraphs(std::size_t bytes) {
  static std::map<std::size_t, std::unique_ptr<Paragraphs>> made;
  auto& p = made[bytes];
  if (!p) p = std::make_unique<Paragraphs>(bytes);
  return *p;
}

// An editor with the file loaded, printing to /dev/null, the spool file in
// the file's directory.
struct Session {
  explicit Session(const Paragraphs& text) : ed(platform, disk, PoolBytes) {
    attach_menu_area(ed);
    choose_colours(ed);
    new_head_node(ed);
    make_empty_document(ed);
    ed.DocumentName.assign(text.path);
    load_file(ed, LoadMode::StartUp);
    print.printer.set_destination("/dev/null");
    if (::chdir(text.dir.c_str()) != 0) std::abort();
  }
  void spool() {
    spool_document(ed, print, 1);
    if (!print.job.active) std::abort();
  }
  HeadlessPlatform platform;
  Disk disk;
  Editor ed;
  PrintState print;
};

void BM_SpoolJustifiedFirstTime(benchmark::State& state) {
  Paragraphs& text = paragraphs(DocumentBytes);
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>(text);
    state.ResumeTiming();
    session->spool();
    state.PauseTiming();
    cancel_print_job(session->ed, session->print);
    session.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size));
}

void BM_SpoolJustifiedAgain(benchmark::State& state) {
  Paragraphs& text = paragraphs(DocumentBytes);
  Session session(text);
  for (auto _ : state) {
    session.spool();
    state.PauseTiming();
    cancel_print_job(session.ed, session.print);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size));
}

// One step: a spool line with its page layout. The cost does not grow with
// the document.
void BM_PrintStep(benchmark::State& state) {
  Session session(paragraphs(static_cast<std::size_t>(state.range(0))));
  session.spool();
  for (auto _ : state) {
    if (!session.print.job.active) {
      state.PauseTiming();
      session.spool();
      state.ResumeTiming();
    }
    print_step(session.ed, session.print);
  }
  cancel_print_job(session.ed, session.print);
}

void BM_JustifyLine(benchmark::State& state) {
  const std::string line =
      "         keeps the quick brown fox jumps over a lazy dog and far into woods";
  LineBuffer buffer;
  for (auto _ : state) {
    buffer.assign(line.substr(0, 60));
    justify_line(buffer, 9, 74);
    benchmark::DoNotOptimize(buffer);
  }
}

}  // namespace

BENCHMARK(BM_SpoolJustifiedFirstTime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SpoolJustifiedAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintStep)->Arg(100u << 10)->Arg(DocumentBytes)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_JustifyLine);
