#include "print/print_job.hpp"

#include <string>
#include <string_view>

#include "print/job_control.hpp"
#include "print/print_messages.hpp"
#include "print/printer_channel.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// Longest piece of a spool line read at once; a longer line is printed in
// pieces, each on a line of its own.
constexpr std::size_t ReadLimit = PrintLineBufferBytes - 1;
// How long a step waits for a busy printer before the key waits go on.
constexpr int BusyWaitMs = 10;

bool top_number(const PrintOptions& options) {
  int p = options.page_number_position;
  return p == TopCenter || p == TopRight;
}

bool bottom_number(const PrintOptions& options) {
  int p = options.page_number_position;
  return p == BottomCenter || p == BottomRight;
}

void newlines(Editor& ed, PrintState& print, int count) {
  for (int i = 0; i < count; ++i) printer_newline(ed, print);
}

void print_page_number(Editor& ed, PrintState& print) {
  int number = print.job.page_number;
  for (int i = 1; i < number_column(print.options.page_number_position, number); ++i) {
    printer_put_char(ed, print, ' ');
  }
  printer_put_string(ed, print, std::to_string(number));
}

// Lines 1 to 6 of a sheet: the top number on line 5.
void top_margin(Editor& ed, PrintState& print) {
  newlines(ed, print, 4);
  if (top_number(print.options)) print_page_number(ed, print);
  newlines(ed, print, 2);
}

// Down to line 60 and the bottom number there.
void bottom_of_page(Editor& ed, PrintState& print) {
  if (!bottom_number(print.options)) return;
  for (int i = print.job.line_on_page; i <= ed.LinesPerPage; ++i) printer_newline(ed, print);
  printer_newline(ed, print);
  print_page_number(ed, print);
}

void finish_page(Editor& ed, PrintState& print) {
  bottom_of_page(ed, print);
  print.job.line_on_page = 1;
  if (print.job.page_only) return;
  printer_form_feed(ed, print);
  print.job.page_number += 1;
  top_margin(ed, print);
}

// The spool is ready to be read and the line buffer taken: the job runs.
// False, with the user told why, when either can't be had.
bool start_print_job(Editor& ed, PrintState& print) {
  PrintJob& job = print.job;
  if (!job.spool.rewind()) {
    print_message(ed, "The spool file can't be read, press any key to continue.", false);
    read_key(ed);
    job.spool.remove();
    return false;
  }
  job.line_buffer = ed.doc.pool.allocate(PrintLineBufferBytes);
  if (job.line_buffer == NoBlock) {
    ed.platform.bell();
    print_message(ed, "Not enough memory to print file", false);
    read_key(ed);
    job.spool.remove();
    return false;
  }
  job.active = true;
  job.completed = false;
  top_margin(ed, print);
  return true;
}

// The end of the spool file: the next copy, or the end of the job.
void end_of_copy(Editor& ed, PrintState& print) {
  PrintJob& job = print.job;
  job.copies_printed += 1;
  bottom_of_page(ed, print);
  if (job.copies_printed >= print.options.copies) {
    job.completed = true;
    cancel_print_job(ed, print);
    return;
  }
  job.spool.rewind();
  if (!job.page_only) job.page_number = print.options.starting_page_number;
  job.line_on_page = 1;
  printer_form_feed(ed, print);
  top_margin(ed, print);
}

// False when the printer can't take a line now (or the job was cancelled).
bool printer_ready(Editor& ed, PrintState& print) {
  int status = printer_status(print);
  if (status & PRINTER_OUT_OF_PAPER) {
    KeptMenuArea kept(ed);
    if (!make_printer_ready(ed)) {
      cancel_print_job(ed, print);
      // What the printer refused goes with the job the user gave up.
      print.printer.drop_pending();
    }
    return false;
  }
  if (!(status & PRINTER_NOT_BUSY)) {
    ed.platform.wait_for_key(BusyWaitMs);
    return false;
  }
  return true;
}

// Nothing read and not at the end: false when the user gives the job up.
bool go_on_after_disk_error(Editor& ed, PrintState& print) {
  KeptMenuArea kept(ed);
  print_message(ed, "Disk error, ESC to cancel, any key to continue...", false);
  if (read_key(ed) != key::Esc) return true;
  cancel_print_job(ed, print);
  return false;
}

void print_line(Editor& ed, PrintState& print, std::string_view line) {
  bool page_break = !line.empty() && line[0] == '\f';
  if (!page_break) {
    printer_put_string(ed, print, line);
    newlines(ed, print, print.options.line_spacing);
    print.job.line_on_page += print.options.line_spacing;
  }
  if (print.job.line_on_page > ed.LinesPerPage || page_break) finish_page(ed, print);
}

}  // namespace

int number_column(int position, int number) {
  if (position == TopCenter || position == BottomCenter) return number <= 9 ? 42 : 41;
  if (number <= 9) return 75;
  return number <= 99 ? 74 : 73;
}

void print_step(Editor& ed, PrintState& print) {
  // The spooler takes the first step itself: its questions run no other.
  BackgroundHold hold(ed);
  if (!print.job.active && !start_print_job(ed, print)) return;
  if (!printer_ready(ed, print)) return;

  char* buffer = reinterpret_cast<char*>(ed.doc.pool.data(print.job.line_buffer));
  std::size_t length = 0;
  ReadResult read = print.job.spool.read_piece(buffer, ReadLimit, length);
  if (read == ReadResult::End) {
    end_of_copy(ed, print);
    return;
  }
  if (read == ReadResult::Failed) {
    if (!go_on_after_disk_error(ed, print)) return;
    length = 0;
  }
  std::string_view line(buffer, length);
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  print_line(ed, print, line);
}

}  // namespace quillora
