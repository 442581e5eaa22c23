// Cursor keys on a 30 MB document: the backward jumps ask the page index
// for line numbers, the forward ones walk only the lines they pass; after
// an edit the index is already up to date.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editing/cursor_steps.hpp"
#include "editing/deleting.hpp"
#include "editing/paging.hpp"
#include "editing/screen_jumps.hpp"
#include "platform/disk.hpp"
#include "platform/headless_platform.hpp"
#include "shell/startup.hpp"
#include "store/chain.hpp"

#include "shown_document.hpp"

namespace quillora {
namespace {

constexpr std::size_t DocumentBytes = 30u << 20;

// Lines of five 11-letter words ended by a hard return: 60 bytes a line,
// ten elements, and no re-flow when a line is drawn.
struct LargeDocument {
  HeadlessPlatform platform;
  Disk disk;
  Editor ed{platform, disk, 256u << 20};
  long elements = 0;

  LargeDocument() {
    attach_menu_area(ed);
    choose_colours(ed);
    new_head_node(ed);
    make_empty_document(ed);
    ed.LoadingFlag = true;
    for (std::size_t bytes = 0; bytes < DocumentBytes; bytes += 60) add_line();
    show_built_document(ed);
  }

  void add_line() {
    for (int w = 0; w < 5; ++w) {
      if (w > 0) add(Blank);
      add(Word, std::string(11, static_cast<char>('a' + (elements % 26))));
    }
    add(HardReturn);
  }

  void add(int kind, const std::string& word = {}) {
    ed.cursor.node = ed.doc.end_mark;
    if (kind == Word) {
      insert_word_at_cursor(ed, word);
    } else {
      insert_separator_at_cursor(ed, kind);
    }
    ++elements;
  }
};

LargeDocument& document() {
  static auto* doc = new LargeDocument;
  return *doc;
}

// Where the cursor stands, to start every iteration from the same place.
struct Spot {
  NodeRef node;
  int offset, row, col, line, page;

  static Spot of(const Editor& ed) {
    return {ed.cursor.node, ed.cursor.offset, ed.cursor.row,
            ed.cursor.col,   ed.cursor.line, ed.cursor.page};
  }
  void restore(Editor& ed) const {
    ed.cursor.node = node;
    ed.cursor.offset = offset;
    ed.cursor.row = row;
    ed.cursor.col = col;
    ed.cursor.line = line;
    ed.cursor.page = page;
  }
};

Spot top_spot() {
  Editor& ed = document().ed;
  go_to_top(ed);
  return Spot::of(ed);
}

Spot end_spot() {
  Editor& ed = document().ed;
  top_spot();
  document_end(ed);
  return Spot::of(ed);
}

template <typename Keys>
void run_from(benchmark::State& state, const Spot& from, Keys keys) {
  Editor& ed = document().ed;
  for (auto _ : state) {
    from.restore(ed);
    keys(ed);
  }
  state.counters["elements"] = static_cast<double>(document().elements);
}

void PageUpTwiceFromTheEnd(benchmark::State& state) {
  run_from(state, end_spot(), [](Editor& ed) {
    page_up(ed);
    page_up(ed);
  });
}

void UpAcrossAPageEnd(benchmark::State& state) {
  Editor& ed = document().ed;
  end_spot().restore(ed);
  page_up(ed);  // line 1 of the last page
  run_from(state, Spot::of(ed), [](Editor& e) { cursor_up(e); });
}

// A return added at the top of the document and taken away again: every
// line after it moved twice.
void edit_at_the_top(Editor& ed) {
  NodeRef first = next_node(ed, ed.doc.head);
  ed.cursor.node = first;
  insert_separator_at_cursor(ed, HardReturn);
  remove_and_go_to(ed, ed.cursor.node, first);
}

void UpAcrossAPageEndAfterAnEdit(benchmark::State& state) {
  Editor& ed = document().ed;
  end_spot().restore(ed);
  page_up(ed);
  Spot last_page = Spot::of(ed);
  run_from(state, last_page, [&last_page](Editor& e) {
    edit_at_the_top(e);
    last_page.restore(e);
    cursor_up(e);
  });
}

// Backspace at the first line of a page in the middle: the cursor goes to
// the end of the page before, whose line count it needs.
void BackspaceAtAPageTopAfterAnEdit(benchmark::State& state) {
  Editor& ed = document().ed;
  top_spot();
  for (int i = 0; i < 5000; ++i) page_down(ed);
  Spot page_top = Spot::of(ed);
  run_from(state, page_top, [&page_top](Editor& e) {
    edit_at_the_top(e);
    page_top.restore(e);
    backspace_key(e, 0, 8);
  });
}

void HomeHomeDownAfterAnEdit(benchmark::State& state) {
  Spot top = top_spot();
  run_from(state, top, [&top](Editor& ed) {
    edit_at_the_top(ed);
    top.restore(ed);
    document_end(ed);
  });
}

void UpFiftyTwoLinesFromTheEnd(benchmark::State& state) {
  run_from(state, end_spot(), [](Editor& ed) {
    for (int i = 0; i < 52; ++i) cursor_up(ed);
  });
}

void PageDownInTheMiddle(benchmark::State& state) {
  Editor& ed = document().ed;
  top_spot();
  for (int i = 0; i < 1000; ++i) page_down(ed);
  run_from(state, Spot::of(ed), [](Editor& e) { page_down(e); });
}

void HomeHomeDown(benchmark::State& state) {
  run_from(state, top_spot(), [](Editor& ed) { document_end(ed); });
}

BENCHMARK(PageUpTwiceFromTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(UpAcrossAPageEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(UpAcrossAPageEndAfterAnEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(UpFiftyTwoLinesFromTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(PageDownInTheMiddle)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeHomeDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BackspaceAtAPageTopAfterAnEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeHomeDownAfterAnEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillora
