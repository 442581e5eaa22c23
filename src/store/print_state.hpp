// What the editor holds for printing: the print options, the running print
// job and the printer. Plain data; the print commands give it meaning.
#pragma once

#include "platform/printer_port.hpp"
#include "platform/spool_file.hpp"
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
  int RightJustify = 1;
  int Copies = 1;
  int PageNumberPosition = NotDisplayed;
  int LineSpacing = 1;
  int StartingPageNumber = 1;
};

// The one print job. Its flag is the editor's PrintJobActive.
struct PrintJob {
  int PrintPageNumber = 1;
  int PrintLineOnPage = 1;
  int CopiesPrinted = 0;
  int PageOnlyJob = 0;
  SpoolFile SpoolHandle;
  // 80 bytes of the pool while the job runs: the spool line just read.
  PoolRef PrintLineBuffer = NoBlock;
  // The last job printed every copy to its end (it was not cancelled).
  bool Completed = false;
};

}  // namespace quillora
