// Find and replace on large documents: replacing every "the" (any case,
// one word in twenty) in 10 MB without questions, and a search that finds
// nothing through 100 MB. bench/compare_vim_find.sh runs the same work
// beside vim.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "platform/key_script.hpp"
#include "search/find.hpp"
#include "search/search_walk.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"

#include "shown_document.hpp"

namespace quillora {
namespace {

// Lines of about 60 characters ended by a hard return, words drawn from a
// fixed list; "the", "The" or "THE" is one word in twenty.
struct TextDocument {
  HeadlessPlatform platform;
  Disk disk;
  Editor ed;
  SearchTexts search;
  long matches = 0;

  explicit TextDocument(std::size_t bytes) : ed(platform, disk, bytes * 6 + (16u << 20)) {
    static const char* words[] = {"quick", "brown", "fox",  "jumps", "over",  "lazy",
                                  "dog",   "and",   "keeps", "running", "far", "into",
                                  "woods", "while", "birds", "sing",  "loudly", "at", "dawn"};
    static const char* the[] = {"the", "The", "THE"};
    attach_menu_area(ed);
    choose_colours(ed);
    new_head_node(ed);
    make_empty_document(ed);
    ed.LoadingFlag = true;
    unsigned long seed = 11;
    std::size_t written = 0, line = 0;
    while (written < bytes) {
      seed = seed * 16807 % 2147483647;
      bool common = seed % 20 == 0;
      std::string word = common ? the[seed % 3] : words[seed % std::size(words)];
      matches += common;
      if (line > 0) add(Blank, "");
      add(Word, word);
      line += word.size() + 1;
      if (line > 60) {
        add(HardReturn, "");
        written += line + 1;
        line = 0;
      }
    }
    show_built_document(ed);
  }

  void add(int kind, const std::string& word) {
    ed.cursor.node = ed.doc.end_mark;
    if (kind == Word) {
      insert_word_at_cursor(ed, word);
    } else {
      insert_separator_at_cursor(ed, kind);
    }
  }

  void keys(std::string_view script) {
    std::string error;
    platform.play_script(*parse_key_script(script, error));
  }
};

void ReplaceEveryTheIn10MB(benchmark::State& state) {
  long matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<TextDocument>(10u << 20);
    matches = doc->matches;
    doc->keys("3nthe<Enter>THE<Enter>");
    state.ResumeTiming();
    find_command(doc->ed, doc->search);
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["replaced"] = static_cast<double>(matches);
}

void FailedSearchThrough100MB(benchmark::State& state) {
  static auto* doc = new TextDocument(100u << 20);
  Editor& ed = doc->ed;
  for (auto _ : state) {
    go_to_top(ed);
    benchmark::DoNotOptimize(search_text(ed, "ZZQX", SearchRequest{}).found);
  }
}

BENCHMARK(ReplaceEveryTheIn10MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FailedSearchThrough100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quillora
