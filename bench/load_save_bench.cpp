// Loading and saving a 10 MB document, beside a plain copy of the same
// file (read and write in 64 KiB blocks, then fsync): all in MB/s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "display/menu_area.hpp"
#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"

namespace {

using namespace quillora;
namespace fs = std::filesystem;

constexpr std::size_t DocumentBytes = 10u << 20;
constexpr std::size_t PoolBytes = 256u << 20;

// A directory with a 10 MB text file of short lines, removed at the end.
struct Fixture {
  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "quillora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dir = pattern;
    source = dir + "/SOURCE.TXT";
    std::ofstream out(source, std::ios::binary);
    static const char* words[] = {"the", "quick", "brown", "fox", "jumps", "over",
                                  "a",   "lazy",  "dog",   "and", "keeps", "running"};
    std::string line;
    std::size_t written = 0;
    for (unsigned i = 0; written < DocumentBytes; ++i) {
      line += words[i % 12];
      if (line.size() > 60) {
        line += "\r\n";
        out << line;
        written += line.size();
        line.clear();
      } else {
        line += ' ';
      }
    }
    bytes = written;
  }
  ~Fixture() { fs::remove_all(dir); }
  std::string dir, source;
  std::size_t bytes = 0;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// An editor as after start-up, with an empty document. Formats as the
// program reads them (UTF-8 locale) or code page 437 throughout.
struct Session {
  explicit Session(bool program_formats) : ed(platform, disk, PoolBytes) {
    if (program_formats) ed.format_choice = {FormatChoice::Reading::Auto, std::nullopt, true};
    attach_menu_area(ed);
    choose_colours(ed);
    new_head_node(ed);
    make_empty_document(ed);
  }
  void keys(std::initializer_list<Key> codes) {
    std::vector<ScriptStep> steps;
    for (Key k : codes) steps.push_back(ScriptStep{false, k});
    platform.play_script(steps);
  }
  HeadlessPlatform platform;
  Disk disk;
  Editor ed;
};

void copy_file(const std::string& from, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY);
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char> buffer(1 << 16);
  ssize_t got;
  while ((got = ::read(in, buffer.data(), buffer.size())) > 0) {
    if (::write(out, buffer.data(), static_cast<std::size_t>(got)) != got) std::abort();
  }
  ::fsync(out);
  ::close(out);
  ::close(in);
}

void BM_PlainCopy(benchmark::State& state) {
  Fixture& f = fixture();
  std::string target = f.dir + "/COPY.TXT";
  for (auto _ : state) copy_file(f.source, target);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_Load(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<Session>(state.range(0) != 0);
    session->ed.DocumentName.assign(f.source);
    state.ResumeTiming();
    load_file(session->ed, LoadMode::StartUp);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

void BM_Save(benchmark::State& state) {
  Fixture& f = fixture();
  Session session(state.range(0) != 0);
  session.ed.DocumentName.assign(f.source);
  load_file(session.ed, LoadMode::StartUp);
  std::string target = f.dir + "/SAVED.TXT";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(target);
    session.ed.DocumentName.assign(target);
    session.keys({key::Enter});  // keep the name at the prompt
    state.ResumeTiming();
    save_file(session.ed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
// Argument 0: code page 437 throughout; 1: the program's formats, which
// read and write this ASCII file as UTF-8.
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
