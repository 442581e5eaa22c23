// Line and page numbers without walking the whole document. The chain is
// cut into runs of at most a few hundred nodes; each run knows its first
// node, how many nodes it holds and a summary of its breaks. A count walks
// node by node through one run at most and adds up the summaries of the
// others. Every change to the chain tells the index, which mends the
// summary of the one run the change falls in: an edit that adds or removes
// no break changes no count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/memory_pool.hpp"
#include "store/node_map.hpp"

namespace quillora {

struct Editor;

// Whether a node ends a line (Line), a line and its page (Page), or neither.
enum class BreakKind { None, Line, Page };

// A line within a page and the page, as the walk down the document's lines
// counts them (a line past a full page is counted on the next line).
struct LinePlace {
  int line;
  int page;
};

// The breaks of a run of nodes as the walk down the lines counts them:
// the line breaks before the first page break (all of them when there is
// none), the pages that page breaks and the full pages between them add,
// and the line breaks after the last page break.
struct BreakSummary {
  bool has_page_break = false;
  std::uint32_t first_lines = 0;
  std::uint32_t pages = 0;
  std::uint32_t lines = 0;

  bool operator==(const BreakSummary&) const = default;
};

class PageIndex {
 public:
  explicit PageIndex(int lines_per_page) : lines_per_page_(lines_per_page) {}

  // The chain is made anew: its head node alone.
  void restart(const Editor& ed);
  // Node n, of kind `kind`, has just been linked into the chain after
  // node `at`. The common case, a node that is no break added where the
  // last one was, is inline.
  void linked(const Editor& ed, PoolRef n, PoolRef at, BreakKind kind) {
    if (built_ && spot_.valid && spot_.at == at && kind == BreakKind::None &&
        runs_[spot_.run].nodes < MostNodes) {
      spot_.at = n;
      spot_.nodes_before += 1;
      runs_[spot_.run].nodes += 1;
      return;
    }
    link_elsewhere(ed, n, at, kind);
  }
  // How many nodes, none a page break, can be linked one after another
  // after node `at` and told with `appended`; when none, the next goes
  // through `linked`.
  std::uint32_t room_after(PoolRef at) const {
    if (!built_) return MostNodes;
    if (!spot_.valid || spot_.at != at) return 0;
    std::uint32_t nodes = runs_[spot_.run].nodes;
    return nodes < MostNodes ? MostNodes - nodes : 0;
  }
  // `count` nodes (at most room_after said), none a page break and
  // `line_breaks` of them line breaks, were linked one after another after
  // the last node linked; `last` is the last of them.
  void appended(PoolRef last, std::uint32_t count, std::uint32_t line_breaks) {
    if (!built_ || count == 0) return;
    spot_.at = last;
    spot_.nodes_before += count;
    runs_[spot_.run].nodes += count;
    if (line_breaks == 0) return;
    // As many line breaks added one by one would each have counted a line.
    spot_.before.lines += line_breaks;
    sum_up_spot();
  }
  // Node n is about to be unlinked from the chain.
  void unlinking(const Editor& ed, PoolRef n);
  // Node n's new text made it a break, or a break no more.
  void kind_changed(const Editor& ed, PoolRef n);

  // The line of `target` within its page (1..lines per page), counted as a
  // walk from the head of the document counts it.
  int line_in_page(const Editor& ed, PoolRef target);
  // Where the walk down the lines arrives, starting at `at` on the line
  // that begins with `from`, once it has passed every break from `from` to
  // the end of the document.
  LinePlace place_after_breaks(const Editor& ed, PoolRef from, LinePlace at);

  // How what the index holds differs from the chain; empty when it agrees
  // with a count made afresh.
  std::string check(const Editor& ed) const;

 private:
  static constexpr std::uint32_t NoRun = NodeMap::None;
  // The most nodes a run holds: a count or an edit walks this many at most.
  static constexpr std::uint32_t MostNodes = 512;
  // A count made afresh cuts runs this long, leaving room to grow.
  static constexpr std::uint32_t BuiltNodes = MostNodes / 2;
  // A run this small is joined to the one after it when an edit finds it.
  static constexpr std::uint32_t FewNodes = MostNodes / 8;

  struct Run {
    PoolRef first = NoBlock;
    std::uint32_t prev = NoRun;
    std::uint32_t next = NoRun;
    std::uint32_t nodes = 0;
    BreakSummary breaks;
  };
  // Where the last change was: just after node `at` of run `run`, with the
  // summaries of the run's nodes up to `at` and after it. Changes in a row
  // at one place (a file loaded, a block deleted) go on from here without
  // walking the run again.
  struct Spot {
    bool valid = false;
    PoolRef at = NoBlock;
    std::uint32_t run = NoRun;
    BreakSummary before, after;
    std::uint32_t nodes_before = 0, nodes_after = 0;
  };

  void link_elsewhere(const Editor& ed, PoolRef n, PoolRef at, BreakKind kind);
  void build(const Editor& ed);
  void clear();
  std::uint32_t new_run_after(std::uint32_t run, PoolRef first);
  void drop_run(std::uint32_t run);
  void find_spot(const Editor& ed, PoolRef at, PoolRef first_after);
  Spot walk_back(const Editor& ed, PoolRef at) const;
  std::optional<Spot> walk_back_near_spot(const Editor& ed, PoolRef at) const;
  void join_small_run();
  void make_room_at_spot(const Editor& ed, PoolRef n);
  void drop_run_start(const Editor& ed, std::uint32_t run, PoolRef n);
  void sum_up_spot();
  BreakSummary summarize(const Editor& ed, PoolRef from, std::uint32_t nodes) const;
  long long lines_before_run(std::uint32_t run) const;
  std::string check_spot(const Editor& ed) const;

  bool built_ = false;
  int lines_per_page_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> free_runs_;
  std::uint32_t first_run_ = NoRun;
  // The first node of every run, to the run.
  NodeMap run_starts_;
  Spot spot_;
};

}  // namespace quillora
