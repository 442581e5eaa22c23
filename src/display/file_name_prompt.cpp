/*
 * Asks for one name on a row of the menu window and leaves it where its kind wants it. The first
 * key picks the path: Enter answers from what is already stored, Esc cancels, and another key goes
 * on to the edit loop as its first input. The name grows in a local buffer, which is stored only
 * after Enter and, for a name on drive A or B, a ready drive, so cancelling keeps the earlier
 * name.
 */
#include "display/file_name_prompt.hpp"

#include <cctype>
#include <string_view>

#include "display/menu_area.hpp"
#include "platform/disk.hpp"
#include "platform/tones.hpp"
#include "store/document_name.hpp"
#include "store/key_input.hpp"

namespace quillora {
namespace {

// Columns count within the menu window. The typing column is the label's column plus its length,
// blanks included: 10 + 12 = 22 for the directory. A changed label needs a new sum.
struct PromptLook {
  const char* label;
  int label_column;
  int typing_column;
  std::size_t longest;
};

// In the order of FilePrompt.
constexpr PromptLook Looks[] = {
    {"Directory:  ", 10, 22, 45},
    {"File to be loaded:  ", 10, 30, 45},
    {"File to be saved:  ", 10, 29, 45},
    {"Block name (Enter for default):  ", 1, 34, 41},
};

Key next_key(Editor& ed) {
  ed.LastKey = read_key(ed);
  return ed.LastKey;
}

// Drive 0 (A) or 1 (B) when the name starts with a diskette drive, else -1.
int diskette_drive(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return -1;
  // toupper takes no negative character, so a byte above 127 is made unsigned first. "b:memo"
  // gives 'B' - 'A' = 1; "c:memo" gives -1, and no drive is tested.
  int letter = std::toupper(static_cast<unsigned char>(name[0]));
  return letter == 'A' || letter == 'B' ? letter - 'A' : -1;
}

// The drive is tested twice in a row; the second answer counts.
bool drive_ready(Editor& ed, int drive) {
  ed.disk.drive_ready(drive);
  return ed.disk.drive_ready(drive);
}

// False when the user gives up waiting for the drive.
bool wait_for_diskette(Editor& ed, int drive) {
  while (!drive_ready(ed, drive)) {
    sound(ed.platform, RefusalTone);
    write_at(ed.screen, ed.layout.menu_window, 2, 4,
             "Diskette drive is not ready.  Esc to cancel, space bar to try again.");
    Key key;
    // Other keys are swallowed without a new test or tone; the space bar goes back to the outer
    // loop, which tests the drive again.
    do {
      key = next_key(ed);
      if (key == key::Esc) return false;
    } while (key != key::Space);
  }
  return true;
}

void store_name(Editor& ed, FilePrompt kind, std::string_view name) {
  switch (kind) {
    case FilePrompt::Directory:
      ed.DirectoryPattern.assign(name);
      break;
    case FilePrompt::Block:
      ed.WorkLine.assign(name);
      break;
    default:
      set_document_name(ed, name);
      break;
  }
}

// The answer to Enter as the first key.
PromptAnswer keep_default(const Editor& ed, FilePrompt kind) {
  auto kept = [](bool empty) { return empty ? PromptAnswer::Cancelled : PromptAnswer::Named; };
  switch (kind) {
    case FilePrompt::Directory:
      return kept(ed.DirectoryPattern.empty());
    case FilePrompt::Save:
      return kept(ed.DocumentName.empty());
    default:
      return PromptAnswer::DefaultBlock;
  }
}

// Reads the name into `name` from the first key on; false for Esc.
bool edit_name(Editor& ed, const PromptLook& k, Key key, LineBuffer& name) {
  Screen& s = ed.screen;
  Window& w = ed.layout.menu_window;
  for (;; key = next_key(ed)) {
    // Tested before the length limit, so that a full name can still be shortened.
    if (key == key::Backspace && !name.empty()) {
      name.truncate(name.length() - 1);
      window_cursor_left(s, w);
    } else if (key == key::Esc) {
      return false;
    } else if (key == key::Enter) {
      return true;
    } else if (name.length() >= k.longest) {
      ed.platform.bell();
    } else if (key.char_code() > ' ') {
      name.push_back(cp437_code(key).value());
      window_cursor_right(s, w);
    }
    // Without Rest::Keep the write also blanks the rest of the row: that removes the character
    // Backspace took off and, after the first key, the default shown there.
    write_at(s, w, 1, k.typing_column, name.view());
  }
}

}  // namespace

PromptAnswer prompt_file_name(Editor& ed, FilePrompt kind) {
  const PromptLook& k = Looks[static_cast<int>(kind)];
  Window& w = ed.layout.menu_window;
  open_prompt(ed);
  write_at(ed.screen, w, 1, k.label_column, k.label);
  if (kind == FilePrompt::Directory) write(ed.screen, w, ed.DirectoryPattern.view());
  if (kind == FilePrompt::Save) write(ed.screen, w, ed.DocumentName.view());
  place_cursor(ed.screen, w, 1, k.typing_column);

  Key key = next_key(ed);
  if (key == key::Enter) return keep_default(ed, kind);
  if (key == key::Esc) return PromptAnswer::Cancelled;
  LineBuffer name;
  if (!edit_name(ed, k, key, name)) return PromptAnswer::Cancelled;
  int drive = diskette_drive(name.view());
  if (drive >= 0 && !wait_for_diskette(ed, drive)) return PromptAnswer::Cancelled;
  store_name(ed, kind, name.view());
  set_colour(w, ed.layout.text_colour);
  return PromptAnswer::Named;
}

}  // namespace quillora
