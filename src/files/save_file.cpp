// Saving: the name, the question before an existing file is replaced, and
// the write with the old file kept as a backup until the new one is safe.
#include "files/save_file.hpp"

#include <string>
#include <string_view>

#include "display/menu_area.hpp"
#include "files/document_format.hpp"
#include "files/file_messages.hpp"
#include "files/file_name_prompt.hpp"
#include "platform/disk.hpp"

namespace quillora {
namespace {

enum class Choice { Cancel, Create, Replace };
enum class Answer { Yes, No, Cancel };

// The document's name up to the first "." of its file name, then ".bak"
// (LETTER.TXT: LETTER.bak). A leading dot belongs to the name.
std::string backup_name(std::string_view name) {
  std::size_t start = name.find_last_of("\\/:");
  start = start == std::string_view::npos ? 0 : start + 1;
  std::size_t dot = name.find('.', start + 1);
  return std::string(name.substr(0, dot)) + ".bak";
}

// A document that is itself named *.BAK keeps its whole name in its
// backup's, so that the backup is never the document.
HostPath backup_path(const Editor& ed, const HostPath& document) {
  std::string_view name = ed.DocumentName.view();
  HostPath backup = ed.disk.resolve(backup_name(name));
  if (backup == document) backup = ed.disk.resolve(std::string(name) + ".bak");
  return backup;
}

Answer ask_replace(Editor& ed) {
  Window& w = ed.MenuWindow;
  set_colour(w, ed.HighlightColour);
  std::string question = "Replace " + ed.DocumentName.str() + " (Y/N)  N";
  write(ed.screen, w, question);
  window_cursor_left(ed.screen, w);
  for (;;) {
    ed.LastKey = ed.platform.wait_key();
    switch (ed.LastKey) {
      case 'y':
      case 'Y':
        write(ed.screen, w, " ");
        return Answer::Yes;
      case 'n':
      case 'N':
      case key::Enter:
        return Answer::No;
      case key::Esc:
        return Answer::Cancel;
      default:
        break;
    }
  }
}

// Asks until the file to write is settled.
Choice choose_file_to_save(Editor& ed) {
  if (prompt_file_name(ed, SavePrompt) == 0) return Choice::Cancel;
  for (;;) {
    TextReader probe;
    OpenResult found = ed.disk.open_reader(ed.disk.resolve(ed.DocumentName.view()), probe);
    probe.close();
    open_prompt(ed);
    if (found == OpenResult::Missing) return Choice::Create;
    if (found == OpenResult::Refused) {
      show_message(ed, "ERROR...could not save.  ESC to cancel, ENTER to try again");
      if (!wait_enter_or_esc(ed)) {
        redraw_menu(ed);
        return Choice::Cancel;
      }
    } else {
      Answer answer = ask_replace(ed);
      if (answer == Answer::Yes) return Choice::Replace;
      if (answer == Answer::Cancel) return Choice::Cancel;
    }
    if (prompt_file_name(ed, SavePrompt) == 0) return Choice::Cancel;
  }
}

void report_failure(Editor& ed, WriteFailure failure) {
  // A failed line end follows "Saving..." on its row.
  if (failure != WriteFailure::LineEnd) open_prompt(ed);
  show_message(ed, "ERROR in saving...press any key to continue");
  ed.platform.wait_key();
}

void write_file(Editor& ed, bool replacing) {
  HostPath document = ed.disk.resolve(ed.DocumentName.view());
  HostPath backup;
  if (replacing) {
    backup = backup_path(ed, document);
    // Without its backup the old file is never written over.
    if (!ed.disk.rename(document, backup)) {
      report_failure(ed, WriteFailure::LineText);
      return;
    }
  }
  TextWriter file = ed.disk.open_writer(document, replacing ? &backup : nullptr);
  open_prompt(ed);
  show_message(ed, "Saving...");
  WriteFailure failure = file.is_open() ? write_document(ed, file) : WriteFailure::LineText;
  if (failure == WriteFailure::None && !file.finish()) failure = WriteFailure::LineText;
  ed.EditLine.clear();
  if (failure != WriteFailure::None) {
    report_failure(ed, failure);
    file.discard();
    if (replacing) ed.disk.rename(backup, document);
    return;
  }
  if (replacing) ed.disk.remove(backup);
}

}  // namespace

void save_file(Editor& ed) {
  Choice choice = choose_file_to_save(ed);
  if (choice != Choice::Cancel) write_file(ed, choice == Choice::Replace);
}

}  // namespace quillora
