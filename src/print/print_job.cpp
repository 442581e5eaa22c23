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

bool top_number(const Editor& ed) {
  int p = ed.Print.PageNumberPosition;
  return p == TopCenter || p == TopRight;
}

bool bottom_number(const Editor& ed) {
  int p = ed.Print.PageNumberPosition;
  return p == BottomCenter || p == BottomRight;
}

void newlines(Editor& ed, int count) {
  for (int i = 0; i < count; ++i) printer_newline(ed);
}

void print_page_number(Editor& ed) {
  int number = ed.Job.PrintPageNumber;
  for (int i = 1; i < number_column(ed.Print.PageNumberPosition, number); ++i) {
    printer_put_char(ed, ' ');
  }
  printer_put_string(ed, std::to_string(number));
}

// Lines 1 to 6 of a sheet: the top number on line 5.
void top_margin(Editor& ed) {
  newlines(ed, 4);
  if (top_number(ed)) print_page_number(ed);
  newlines(ed, 2);
}

// Down to line 60 and the bottom number there.
void bottom_of_page(Editor& ed) {
  if (!bottom_number(ed)) return;
  for (int i = ed.Job.PrintLineOnPage; i <= ed.LinesPerPage; ++i) printer_newline(ed);
  printer_newline(ed);
  print_page_number(ed);
}

void finish_page(Editor& ed) {
  bottom_of_page(ed);
  ed.Job.PrintLineOnPage = 1;
  if (ed.Job.PageOnlyJob != 0) return;
  printer_form_feed(ed);
  ed.Job.PrintPageNumber += 1;
  top_margin(ed);
}

// The spool is ready to be read and the line buffer taken: the job runs.
// False, with the user told why, when either can't be had.
bool start_print_job(Editor& ed) {
  PrintJob& job = ed.Job;
  if (!job.SpoolHandle.rewind()) {
    print_message(ed, "The spool file can't be read, press any key to continue.", false);
    read_key(ed);
    job.SpoolHandle.remove();
    return false;
  }
  job.PrintLineBuffer = ed.pool.allocate(PrintLineBufferBytes);
  if (job.PrintLineBuffer == NoBlock) {
    ed.platform.bell();
    print_message(ed, "Not enough memory to print file", false);
    read_key(ed);
    job.SpoolHandle.remove();
    return false;
  }
  ed.PrintJobActive = true;
  job.Completed = false;
  top_margin(ed);
  return true;
}

// The end of the spool file: the next copy, or the end of the job.
void end_of_copy(Editor& ed) {
  PrintJob& job = ed.Job;
  job.CopiesPrinted += 1;
  bottom_of_page(ed);
  if (job.CopiesPrinted >= ed.Print.Copies) {
    job.Completed = true;
    cancel_print_job(ed);
    return;
  }
  job.SpoolHandle.rewind();
  if (job.PageOnlyJob == 0) job.PrintPageNumber = ed.Print.StartingPageNumber;
  job.PrintLineOnPage = 1;
  printer_form_feed(ed);
  top_margin(ed);
}

// False when the printer can't take a line now (or the job was cancelled).
bool printer_ready(Editor& ed) {
  int status = printer_status(ed);
  if (status & PRINTER_OUT_OF_PAPER) {
    KeptMenuArea kept(ed);
    if (!make_printer_ready(ed)) {
      cancel_print_job(ed);
      // What the printer refused goes with the job the user gave up.
      ed.Printer.drop_pending();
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
bool go_on_after_disk_error(Editor& ed) {
  KeptMenuArea kept(ed);
  print_message(ed, "Disk error, ESC to cancel, any key to continue...", false);
  if (read_key(ed) != key::Esc) return true;
  cancel_print_job(ed);
  return false;
}

void print_line(Editor& ed, std::string_view line) {
  bool page_break = !line.empty() && line[0] == '\f';
  if (!page_break) {
    printer_put_string(ed, line);
    newlines(ed, ed.Print.LineSpacing);
    ed.Job.PrintLineOnPage += ed.Print.LineSpacing;
  }
  if (ed.Job.PrintLineOnPage > ed.LinesPerPage || page_break) finish_page(ed);
}

}  // namespace

int number_column(int position, int number) {
  if (position == TopCenter || position == BottomCenter) return number <= 9 ? 42 : 41;
  if (number <= 9) return 75;
  return number <= 99 ? 74 : 73;
}

void print_step(Editor& ed) {
  // The spooler takes the first step itself: its questions run no other.
  BackgroundHold hold(ed);
  if (!ed.PrintJobActive && !start_print_job(ed)) return;
  if (!printer_ready(ed)) return;

  char* buffer = reinterpret_cast<char*>(ed.pool.data(ed.Job.PrintLineBuffer));
  std::size_t length = 0;
  ReadResult read = ed.Job.SpoolHandle.read_piece(buffer, ReadLimit, length);
  if (read == ReadResult::End) {
    end_of_copy(ed);
    return;
  }
  if (read == ReadResult::Failed) {
    if (!go_on_after_disk_error(ed)) return;
    length = 0;
  }
  std::string_view line(buffer, length);
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  print_line(ed, line);
}

}  // namespace quillora
