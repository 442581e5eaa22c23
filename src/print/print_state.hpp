// What printing keeps while the program runs: the print options, the one
// print job, and the printer with the channel its bytes take.
#pragma once

#include <optional>

#include "platform/printer_port.hpp"
#include "platform/spool_file.hpp"
#include "print/printer_encoding.hpp"
#include "store/memory_pool.hpp"

namespace quillora {

// Page number positions.
enum PageNumberPlace : int {
  TopCenter = 1,
  TopRight = 2,
  BottomCenter = 3,
  BottomRight = 4,
  NotDisplayed = 5,
};

// Set on the options page; they last while the program runs.
struct PrintOptions {
  int right_justify = 1;
  int copies = 1;
  int page_number_position = NotDisplayed;
  int line_spacing = 1;
  int starting_page_number = 1;
};

// The one print job.
struct PrintJob {
  bool active = false;
  int page_number = 1;
  int line_on_page = 1;
  int copies_printed = 0;
  // The cursor's page alone (Print Action 2), not the whole document.
  bool page_only = false;
  SpoolFile spool;
  // 80 bytes of the pool while the job runs: the spool line just read.
  PoolRef line_buffer = NoBlock;
  // The last job printed every copy to its end (it was not cancelled).
  bool completed = false;
};

struct PrintState {
  PrintOptions options;
  PrintJob job;
  PrinterPort printer;
  // What the printer is sent (--printer-encoding); nothing: the document's
  // own encoding.
  std::optional<PrinterEncoding> encoding;
  // 1 the printer service, 0 the system's printer output (typewriter mode
  // sets it); they differ in the status a byte sent reports.
  int channel = 1;
};

}  // namespace quillora
