#include "print/spooler.hpp"

#include "display/line_navigation.hpp"
#include "display/menu_area.hpp"
#include "print/justify.hpp"
#include "print/print_job.hpp"
#include "print/print_messages.hpp"
#include "print/printed_line.hpp"
#include "print/printer_channel.hpp"
#include "store/chain.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// The spool file is there, emptied; false when the user gives up.
bool create_spool_file(Editor& ed, SpoolFile& spool) {
  for (;;) {
    print_message(ed, "Please wait...");
    if (spool.create(SpoolFileName)) return true;
    ed.platform.bell();
    print_message(ed, "Please make default drive ready");
    if (read_key(ed) == key::Esc) return false;
  }
}

// Up to the first line of the cursor's page, then one element back, so
// that the next element is where the page's text begins. The cursor
// standing on a page break is on the page that follows it already.
void go_to_page_start(Editor& ed) {
  int n = ed.cursor.line;
  for (;;) {
    NodeRef before = prev_node(ed, ed.cursor.node);
    if (is_head(ed, ed.cursor.node) || is_page_break(ed, ed.cursor.node)) return;
    if (before == NoNode || is_head(ed, before) || n <= 1) break;
    if (!go_to_previous_line(ed)) break;
    if (is_page_break(ed, prev_node(ed, ed.cursor.node))) break;
    n -= 1;
  }
  go_to_line_start(ed);
  ed.cursor.node = prev_node(ed, ed.cursor.node);
}

// One line of the document formatted into WorkLine. Lines inside a
// paragraph (not ended by a hard return, a page break or the end of the
// text) are justified when asked.
void format_line(Editor& ed, const PrintOptions& options) {
  lay_out_printed_line(ed);
  NodeRef end = ed.cursor.node;
  bool paragraph_end = is_hard_return(ed, end) || is_page_break(ed, end) || is_end_mark(ed, end);
  if (options.right_justify == 1 && !paragraph_end) {
    justify_line(ed.WorkLine, ed.LeftMargin, ed.RightMargin);
  }
}

// Writes the records; false when a write failed.
bool write_records(Editor& ed, PrintState& print) {
  SpoolFile& spool = print.job.spool;
  bool page_only = print.job.page_only;
  int page_lines = print.options.line_spacing == 2 ? ed.LinesPerPage / 2 : ed.LinesPerPage;
  const char page_break[] = {static_cast<char>(PageBreakChar), 0};
  int c = 1;
  for (;;) {
    NodeRef n = ed.cursor.node;
    if (is_end_mark(ed, n) || is_end_mark(ed, next_node(ed, n))) return true;
    ed.cursor.node = next_node(ed, n);
    bool at_page_break = is_page_break(ed, ed.cursor.node);
    if (page_only && (at_page_break || c > page_lines)) return true;
    if (at_page_break) {
      if (!spool.write_record(page_break)) return false;
      c = 1;
      continue;
    }
    format_line(ed, print.options);
    if (!spool.write_record(ed.WorkLine.view())) return false;
    c += 1;
    // Text before a page break on its line ends the printed page too.
    if (is_page_break(ed, ed.cursor.node)) {
      if (page_only) return true;
      if (!spool.write_record(page_break)) return false;
      c = 1;
    }
  }
}

// False when the user gives up before the printer is ready.
bool wait_for_printer(Editor& ed, PrintState& print) {
  for (;;) {
    int status = printer_status(print);
    if ((status & PRINTER_OUT_OF_PAPER) && !make_printer_ready(ed)) return false;
    if (status & PRINTER_NOT_BUSY) return true;
    if (!make_printer_ready(ed)) return false;
  }
}

}  // namespace

void spool_document(Editor& ed, PrintState& print, int full_text) {
  if (print.job.active) {
    printer_busy(ed);
    redraw_menu(ed);
    return;
  }
  int saved_row = ed.cursor.row;
  NodeRef saved_node = ed.cursor.node;
  int saved_offset = ed.cursor.offset;
  NodeWatch watch(ed, saved_node, &saved_offset);
  print.job.page_only = !full_text;
  if (!create_spool_file(ed, print.job.spool)) return;

  if (full_text) {
    ed.cursor.node = ed.doc.head;
  } else {
    go_to_page_start(ed);
  }
  bool written = write_records(ed, print) && print.job.spool.finish_writing();
  ed.cursor.row = saved_row;
  ed.cursor.node = saved_node;
  ed.cursor.offset = saved_offset;
  ed.WorkLine.clear();
  if (!written) {
    print.job.spool.remove();
    ed.platform.bell();
    print_message(ed, "Disk full, unable to print, press any key to continue.");
    read_key(ed);
    return;
  }

  if (!wait_for_printer(ed, print)) {
    // Nothing will read the spool file now.
    print.job.spool.remove();
    print.printer.end_job();
    return;
  }
  print.job.page_number = full_text ? print.options.starting_page_number : ed.cursor.page;
  print_step(ed, print);
  redraw_menu(ed);
}

}  // namespace quillora
