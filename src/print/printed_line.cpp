#include "print/printed_line.hpp"

#include "display/hyphen_prompt.hpp"
#include "display/menu_area.hpp"
#include "display/page_checks.hpp"
#include "layout/line_reflow.hpp"

namespace quillora {
namespace {

// The question comes in the middle of a print job: the line stands alone
// in the cleared text window, and the menu area says the job goes on.
void ask_while_printing(Editor& ed, LineReflow& flow) {
  set_colour(ed.layout.text_window, ed.layout.text_colour);
  open_window(ed.screen, ed.layout.text_window);
  ed.cursor.row = 12;
  flow.split_word(ask_hyphen_position(ed, flow.hyphen_request(), flow.row()));
  open_prompt(ed);
  write(ed.screen, ed.layout.menu_window, "Please wait...");
  sync_cursor(ed.screen, ed.layout.menu_window);
}

}  // namespace

void lay_out_printed_line(Editor& ed) {
  page_check_before_line(ed);
  LineReflow flow(ed, ReflowMode::Printed);
  ReflowEnd end;
  while ((end = flow.run()) == ReflowEnd::NeedsHyphen) ask_while_printing(ed, flow);
  if (end == ReflowEnd::WordMovedDown) show_status(ed, false);
  ed.WorkLine.assign(flow.row());
}

}  // namespace quillora
