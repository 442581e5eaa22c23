#include "shell/quit.hpp"

#include "display/menu_area.hpp"
#include "files/load_file.hpp"
#include "files/save_file.hpp"
#include "platform/disk.hpp"
#include "print/job_control.hpp"
#include "search/search_texts.hpp"
#include "store/chain.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

enum class Answer { Yes, No, Escape, Other };

// Writes the question at row 1 and puts the cursor on its default answer.
void ask(Editor& ed, const char* question) {
  write_at(ed.screen, ed.layout.menu_window, 1, 10, question);
  window_cursor_left(ed.screen, ed.layout.menu_window);
}

// One key as an answer; Enter counts as `enter_means`.
Answer read_answer(Editor& ed, Answer enter_means) {
  switch (read_key(ed).char_code()) {
    case 'Y':
    case 'y':
      return Answer::Yes;
    case 'N':
    case 'n':
      return Answer::No;
    case key::Enter:
      return enter_means;
    case key::Esc:
      return Answer::Escape;
    default:
      return Answer::Other;
  }
}

// Keys until one answers the question.
Answer wait_answer(Editor& ed, Answer enter_means) {
  Answer answer;
  do {
    answer = read_answer(ed, enter_means);
  } while (answer == Answer::Other);
  return answer;
}

void delete_block_file(Editor& ed) {
  ed.disk.remove(ed.disk.resolve(DefaultBlockFile));
}

void start_new_document(Session& session) {
  Editor& ed = session.ed;
  PrintState& print = session.print;
  bool printing = print.job.active;
  if (printing) suspend_print_job_for_reset(print);
  ed.doc.pool.reset();
  if (printing) resume_print_job_after_reset(ed, print);
  new_head_node(ed);
  set_document_name(ed, {});
  forget_search_texts(session.search);
  ed.DirectoryPattern.assign("*.*");
  make_empty_document(ed);
  redraw_menu(ed);
  ed.cursor.row = 0;
  ed.cursor.col = ed.LeftMargin;
  ed.cursor.line = 1;
  ed.cursor.page = 1;
  clear_window(ed.screen, ed.layout.text_window);
  show_status(ed, true);
}

// With a print job running: go on editing, or end.
QuitAnswer end_with_print_job(Editor& ed, PrintState& print) {
  open_prompt(ed);
  ask(ed, "Cancel print job (Y/N)?  N");
  switch (read_answer(ed, Answer::No)) {
    case Answer::Yes:
      cancel_print_job(ed, print);
      break;
    case Answer::No:
    case Answer::Escape:
      redraw_menu(ed);
      return QuitAnswer::Stay;
    case Answer::Other:
      break;  // the program ends and the job's spool file stays
  }
  delete_block_file(ed);
  return QuitAnswer::EndProgram;
}

}  // namespace

QuitAnswer quit_command(Session& session) {
  Editor& ed = session.ed;
  if (next_node(ed, ed.doc.head) == ed.doc.end_mark) return QuitAnswer::EndProgram;

  open_prompt(ed);
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  write_at(ed.screen, ed.layout.menu_window, 2, 10,
           "(Press the ESC key to return to the present document)");
  set_colour(ed.layout.menu_window, ed.layout.highlight_colour);
  ask(ed, "Save document (Y/N)?  Y");
  Answer save = wait_answer(ed, Answer::Yes);
  if (save == Answer::Escape) {
    redraw_menu(ed);
    return QuitAnswer::Stay;
  }
  // A save that did not happen leaves the user with the document: the
  // next question could end the program or discard the text.
  if (save == Answer::Yes && !save_file(ed)) {
    redraw_menu(ed);
    return QuitAnswer::Stay;
  }

  open_prompt(ed);
  write_at(ed.screen, ed.layout.menu_window, 1, 10, "Work on another document (Y/N)?  N");
  set_colour(ed.layout.menu_window, ed.layout.text_colour);
  window_cursor_left(ed.screen, ed.layout.menu_window);
  switch (wait_answer(ed, Answer::No)) {
    case Answer::Yes:
      start_new_document(session);
      return QuitAnswer::NewDocument;
    case Answer::Escape:
      redraw_menu(ed);
      return QuitAnswer::Stay;
    default:
      break;
  }
  if (session.print.job.active) return end_with_print_job(ed, session.print);
  delete_block_file(ed);
  return QuitAnswer::EndProgram;
}

}  // namespace quillora
