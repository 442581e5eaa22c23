#include "store/page_index.hpp"

#include <optional>

#include "store/chain.hpp"

namespace quillora {
namespace {


// The count after `breaks` more line breaks, starting from `count`: a page
// ends after its last line.
int advance(int count, long long breaks, int lines_per_page) {
  return static_cast<int>((count - 1 + breaks) % lines_per_page + 1);
}

// Pages that `lines` line breaks add after a page break: a page is full
// after lines_per_page of them, and counted at the line after.
std::uint32_t full_pages(std::uint32_t lines, int lines_per_page) {
  auto per_page = static_cast<std::uint32_t>(lines_per_page);
  return lines <= per_page ? 0 : 1 + (lines - per_page - 1) / per_page;
}

void add(BreakSummary& s, BreakKind kind, int lines_per_page) {
  if (kind == BreakKind::Line) {
    ++s.lines;
  } else if (kind == BreakKind::Page) {
    if (s.has_page_break) {
      s.pages += full_pages(s.lines, lines_per_page);
    } else {
      s.has_page_break = true;
      s.first_lines = s.lines;
    }
    s.pages += 1;
    s.lines = 0;
  }
}

void prepend(BreakSummary& s, BreakKind kind, int lines_per_page) {
  if (kind == BreakKind::Line) {
    ++(s.has_page_break ? s.first_lines : s.lines);
  } else if (kind == BreakKind::Page) {
    if (s.has_page_break) {
      s.pages += 1 + full_pages(s.first_lines, lines_per_page);
    } else {
      s = BreakSummary{true, 0, 1, s.lines};
    }
    s.first_lines = 0;
  }
}

BreakSummary join(const BreakSummary& a, const BreakSummary& b, int lines_per_page) {
  if (!b.has_page_break) return BreakSummary{a.has_page_break, a.first_lines, a.pages, a.lines + b.lines};
  if (!a.has_page_break) return BreakSummary{true, a.lines + b.first_lines, b.pages, b.lines};
  return BreakSummary{true, a.first_lines,
                      a.pages + b.pages + full_pages(a.lines + b.first_lines, lines_per_page),
                      b.lines};
}

// The summary without its first node, of kind `kind`; false when that
// can't be known without walking the rest (a page break followed by more).
bool drop_first(BreakSummary& s, BreakKind kind) {
  if (kind == BreakKind::Line) {
    --(s.has_page_break ? s.first_lines : s.lines);
  } else if (kind == BreakKind::Page) {
    if (s.pages != 1) return false;  // another page break follows
    s = BreakSummary{false, 0, 0, s.lines};
  }
  return true;
}

// The summary without its first nodes, which `prefix` sums up; false when
// that can't be known without walking the rest (a page break among them).
bool drop_prefix(BreakSummary& s, const BreakSummary& prefix) {
  if (prefix.has_page_break) return false;
  (s.has_page_break ? s.first_lines : s.lines) -= prefix.lines;
  return true;
}

// The walk down the lines: its line and page as it passes breaks.
struct LineWalk {
  long long line, page;
  int lines_per_page;

  // A line past a full page becomes line 2 of the next: the walk counts a
  // page once it has gone a line beyond it.
  void pass_lines(long long breaks) {
    if (breaks == 0) return;
    long long to_full = line <= lines_per_page ? lines_per_page + 1 - line : 0;
    if (breaks <= to_full) {
      line += breaks;
      return;
    }
    long long beyond = breaks - to_full;
    page += 1 + (beyond - 1) / lines_per_page;
    line = 2 + (beyond - 1) % lines_per_page;
  }
  void pass_page_break() {
    line = 1;
    page += 1;
  }
  void pass(BreakKind kind) {
    if (kind == BreakKind::Page) pass_page_break();
    if (kind == BreakKind::Line) pass_lines(1);
  }
  void pass(const BreakSummary& s) {
    if (!s.has_page_break) {
      pass_lines(s.lines);
      return;
    }
    pass_lines(s.first_lines);
    page += s.pages;
    line = 1;
    pass_lines(s.lines);
  }
};

}  // namespace

void PageIndex::clear() {
  runs_.clear();
  free_runs_.clear();
  first_run_ = NoRun;
  run_starts_.clear();
  spot_ = Spot{};
  built_ = false;
}

void PageIndex::restart(const Editor& ed) { build(ed); }

void PageIndex::build(const Editor& ed) {
  clear();
  std::uint32_t run = NoRun;
  for (NodeRef n = ed.doc.head; n != NoNode; n = next_node(ed, n)) {
    if (run == NoRun || runs_[run].nodes == BuiltNodes) run = new_run_after(run, n);
    add(runs_[run].breaks, break_kind(ed, n), lines_per_page_);
    runs_[run].nodes += 1;
  }
  built_ = true;
}

std::uint32_t PageIndex::new_run_after(std::uint32_t run, PoolRef first) {
  std::uint32_t slot;
  if (free_runs_.empty()) {
    slot = static_cast<std::uint32_t>(runs_.size());
    runs_.emplace_back();
  } else {
    slot = free_runs_.back();
    free_runs_.pop_back();
    runs_[slot] = Run{};
  }
  Run& r = runs_[slot];
  r.first = first;
  r.prev = run;
  r.next = run == NoRun ? first_run_ : runs_[run].next;
  if (r.next != NoRun) runs_[r.next].prev = slot;
  if (run == NoRun) {
    first_run_ = slot;
  } else {
    runs_[run].next = slot;
  }
  run_starts_.set(first, slot);
  return slot;
}

void PageIndex::drop_run(std::uint32_t run) {
  Run& r = runs_[run];
  if (r.prev == NoRun) {
    first_run_ = r.next;
  } else {
    runs_[r.prev].next = r.next;
  }
  if (r.next != NoRun) runs_[r.next].prev = r.prev;
  run_starts_.erase(r.first);
  free_runs_.push_back(run);
}

BreakSummary PageIndex::summarize(const Editor& ed, PoolRef from, std::uint32_t nodes) const {
  BreakSummary s;
  for (NodeRef n = from; nodes > 0; --nodes, n = next_node(ed, n)) {
    add(s, break_kind(ed, n), lines_per_page_);
  }
  return s;
}

void PageIndex::sum_up_spot() {
  Run& r = runs_[spot_.run];
  r.nodes = spot_.nodes_before + spot_.nodes_after;
  r.breaks = join(spot_.before, spot_.after, lines_per_page_);
}

// Walks back from `at` to the spot of the last change, when it lies
// earlier in the same run, or else to the start of the run that holds
// `at`. The nodes walked are summed up in `before`; `run` is NoRun when the
// walk met the spot.
PageIndex::Spot PageIndex::walk_back(const Editor& ed, PoolRef at) const {
  if (std::optional<Spot> near = walk_back_near_spot(ed, at)) return *near;
  Spot s;
  s.valid = true;
  s.at = at;
  for (NodeRef n = at; !(spot_.valid && n == spot_.at); n = prev_node(ed, n)) {
    prepend(s.before, break_kind(ed, n), lines_per_page_);
    s.nodes_before += 1;
    s.run = run_starts_.find(n);
    if (s.run != NoRun) break;
  }
  return s;
}

// Most edits fall in the spot's run or the one after it (a re-flow going
// down the document), where the walk back can only end at one of three
// nodes: the spot, the start of the spot's run or the start of the next.
// Comparing with those three is cheaper than asking for every node whether
// it starts a run. Nothing when `at` lies elsewhere.
std::optional<PageIndex::Spot> PageIndex::walk_back_near_spot(const Editor& ed, PoolRef at) const {
  if (!spot_.valid) return std::nullopt;
  const Run& run = runs_[spot_.run];
  std::uint32_t next = run.next;
  PoolRef next_first = next == NoRun ? NoBlock : runs_[next].first;
  Spot s;
  s.valid = true;
  s.at = at;
  for (NodeRef n = at; n != NoNode && s.nodes_before <= MostNodes; n = prev_node(ed, n)) {
    if (n == spot_.at) return s;
    prepend(s.before, break_kind(ed, n), lines_per_page_);
    s.nodes_before += 1;
    if (n == run.first) {
      s.run = spot_.run;
      return s;
    }
    if (n == next_first) {
      // Within the next run's length of its start, `at` is in that run.
      if (s.nodes_before > runs_[next].nodes) return std::nullopt;
      s.run = next;
      return s;
    }
  }
  return std::nullopt;
}

// The spot goes to `at`. Edits that go down the document (a re-flow, a
// replacement after another) walk only the nodes between them; others
// walk back to the start of their run. What lies after the spot is the
// run's summary without the nodes before it, unless a page break among
// them makes that unknown: then the rest of the run is walked, from
// `first_after` on.
void PageIndex::find_spot(const Editor& ed, PoolRef at, PoolRef first_after) {
  Spot walked = walk_back(ed, at);
  Spot s = walked;
  if (walked.run == NoRun) {
    // The spot moves on over the nodes walked.
    s = spot_;
    s.at = at;
    s.before = join(spot_.before, walked.before, lines_per_page_);
    s.nodes_before += walked.nodes_before;
    s.nodes_after -= walked.nodes_before;
  } else {
    s.after = runs_[s.run].breaks;
    s.nodes_after = runs_[s.run].nodes - s.nodes_before;
  }
  if (!drop_prefix(s.after, walked.before)) s.after = summarize(ed, first_after, s.nodes_after);
  spot_ = s;
  join_small_run();
}

// Deleting leaves small runs behind: the one at the spot takes in the next.
void PageIndex::join_small_run() {
  Run& r = runs_[spot_.run];
  if (r.nodes >= FewNodes || r.next == NoRun) return;
  std::uint32_t next = r.next;
  if (r.nodes + runs_[next].nodes > MostNodes) return;
  spot_.after = join(spot_.after, runs_[next].breaks, lines_per_page_);
  spot_.nodes_after += runs_[next].nodes;
  drop_run(next);
  sum_up_spot();
}

// The spot's run is full and node n is about to join it after `at`: the
// larger side of the spot becomes a run of its own.
void PageIndex::make_room_at_spot(const Editor& ed, PoolRef n) {
  Spot& s = spot_;
  if (s.nodes_before >= s.nodes_after) {
    runs_[s.run].nodes = s.nodes_before;
    runs_[s.run].breaks = s.before;
    s.run = new_run_after(s.run, n);
    s.before = BreakSummary{};
    s.nodes_before = 0;
  } else {
    std::uint32_t rest = new_run_after(s.run, next_node(ed, n));
    runs_[rest].nodes = s.nodes_after;
    runs_[rest].breaks = s.after;
    s.after = BreakSummary{};
    s.nodes_after = 0;
  }
  sum_up_spot();
}

void PageIndex::link_elsewhere(const Editor& ed, PoolRef n, PoolRef at, BreakKind kind) {
  if (!built_) return;
  if (!spot_.valid || spot_.at != at) find_spot(ed, at, next_node(ed, n));
  if (runs_[spot_.run].nodes >= MostNodes) make_room_at_spot(ed, n);
  spot_.nodes_before += 1;
  spot_.at = n;
  add(spot_.before, kind, lines_per_page_);
  sum_up_spot();
}

void PageIndex::unlinking(const Editor& ed, PoolRef n) {
  if (!built_) return;
  NodeRef at = prev_node(ed, n);
  if (!spot_.valid || spot_.at != at) find_spot(ed, at, n);
  if (spot_.nodes_after == 0) {
    // `at` ends its run: n begins the next.
    drop_run_start(ed, runs_[spot_.run].next, n);
    return;
  }
  if (!drop_first(spot_.after, break_kind(ed, n))) {
    spot_.after = summarize(ed, next_node(ed, n), spot_.nodes_after - 1);
  }
  spot_.nodes_after -= 1;
  sum_up_spot();
}

void PageIndex::drop_run_start(const Editor& ed, std::uint32_t run, PoolRef n) {
  Run& r = runs_[run];
  if (r.nodes == 1) {
    drop_run(run);
    return;
  }
  NodeRef next = next_node(ed, n);
  if (!drop_first(r.breaks, break_kind(ed, n))) r.breaks = summarize(ed, next, r.nodes - 1);
  r.nodes -= 1;
  run_starts_.erase(n);
  r.first = next;
  run_starts_.set(next, run);
}

void PageIndex::kind_changed(const Editor& ed, PoolRef n) {
  if (!built_) return;
  // The summaries of n's run and of the spot hold n's old kind: the spot
  // goes after n, in n's own run (the node before n may end the run
  // before), and the rest of the run is walked.
  spot_.valid = false;
  Spot s = walk_back(ed, n);
  s.nodes_after = runs_[s.run].nodes - s.nodes_before;
  s.after = summarize(ed, next_node(ed, n), s.nodes_after);
  spot_ = s;
  sum_up_spot();
  join_small_run();
}

long long PageIndex::lines_before_run(std::uint32_t run) const {
  long long lines = 0;
  for (std::uint32_t r = runs_[run].prev; r != NoRun; r = runs_[r].prev) {
    lines += runs_[r].breaks.lines;
    if (runs_[r].breaks.has_page_break) break;
  }
  return lines;
}

int PageIndex::line_in_page(const Editor& ed, PoolRef target) {
  if (target == NoNode) target = ed.doc.end_mark;
  if (is_head(ed, target) || is_page_break(ed, target)) return 1;
  if (!built_) build(ed);
  long long breaks = 0;
  // The head begins the first run, so the walk back meets a run's start.
  for (NodeRef n = prev_node(ed, target);; n = prev_node(ed, n)) {
    BreakKind kind = break_kind(ed, n);
    if (kind == BreakKind::Page) return advance(1, breaks, lines_per_page_);
    if (kind == BreakKind::Line) ++breaks;
    std::uint32_t run = run_starts_.find(n);
    if (run != NoRun) return advance(1, breaks + lines_before_run(run), lines_per_page_);
  }
}

LinePlace PageIndex::place_after_breaks(const Editor& ed, PoolRef from, LinePlace at) {
  if (!built_) build(ed);
  LineWalk walk{at.line, at.page, lines_per_page_};
  for (NodeRef n = from; n != NoNode;) {
    walk.pass(break_kind(ed, n));
    n = next_node(ed, n);
    std::uint32_t run = n == NoNode ? NoRun : run_starts_.find(n);
    if (run == NoRun) continue;
    for (; run != NoRun; run = runs_[run].next) walk.pass(runs_[run].breaks);
    break;
  }
  return LinePlace{static_cast<int>(walk.line), static_cast<int>(walk.page)};
}

std::string PageIndex::check(const Editor& ed) const {
  if (!built_) return {};
  std::string problems;
  NodeRef n = ed.doc.head;
  std::size_t runs = 0;
  for (std::uint32_t run = first_run_; run != NoRun && problems.empty(); run = runs_[run].next) {
    const Run& r = runs_[run];
    ++runs;
    std::string where = "page index run " + std::to_string(run);
    if (r.first != n || run_starts_.find(n) != run) {
      return problems + where + " does not begin at node " + std::to_string(n) + "\n";
    }
    if (r.next != NoRun && runs_[r.next].prev != run) problems += where + ": next run leads elsewhere\n";
    BreakSummary s;
    std::uint32_t nodes = 0;
    for (; n != NoNode && (nodes == 0 || run_starts_.find(n) == NoRun); n = next_node(ed, n)) {
      add(s, break_kind(ed, n), lines_per_page_);
      ++nodes;
    }
    if (nodes != r.nodes) {
      problems += where + " holds " + std::to_string(nodes) + " nodes, it counts " +
                  std::to_string(r.nodes) + "\n";
    }
    if (nodes > MostNodes) problems += where + " is too long\n";
    if (!(s == r.breaks)) problems += where + " sums up its breaks wrongly\n";
  }
  if (!problems.empty()) return problems;
  if (n != NoNode) problems += "page index ends before the chain, at node " + std::to_string(n) + "\n";
  if (run_starts_.size() != runs) problems += "page index remembers starts of runs it lacks\n";
  return problems + check_spot(ed);
}

std::string PageIndex::check_spot(const Editor& ed) const {
  if (!spot_.valid) return {};
  const Run& r = runs_[spot_.run];
  // Back from the spot, the run's start is the last of nodes_before nodes.
  BreakSummary before;
  NodeRef n = spot_.at;
  bool in_run = true;
  for (std::uint32_t i = 1; in_run && i <= spot_.nodes_before; ++i, n = prev_node(ed, n)) {
    prepend(before, break_kind(ed, n), lines_per_page_);
    in_run = i < spot_.nodes_before ? run_starts_.find(n) == NoRun : n == r.first;
  }
  bool agrees = in_run && before == spot_.before &&
                r.nodes == spot_.nodes_before + spot_.nodes_after &&
                summarize(ed, next_node(ed, spot_.at), spot_.nodes_after) == spot_.after;
  return agrees ? std::string() : "page index: the place of the last edit is out of step\n";
}

}  // namespace quillora
