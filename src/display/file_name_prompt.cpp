#include "display/file_name_prompt.hpp"

#include <cctype>
#include <string_view>

#include "display/menu_area.hpp"
#include "platform/disk.hpp"
#include "store/background_work.hpp"
#include "store/document_name.hpp"

namespace quillora {
namespace {

struct PromptKind {
  const char* label;
  int label_column;
  int typing_column;
  std::size_t longest;
};

constexpr PromptKind Kinds[] = {
    {"Directory:  ", 10, 22, 45},
    {"File to be loaded:  ", 10, 30, 45},
    {"File to be saved:  ", 10, 29, 45},
    {"Block name (Enter for default):  ", 1, 34, 41},
};

constexpr int NotReadyHz = 524;
constexpr int NotReadyTicks = 2;

KeyCode next_key(Editor& ed) {
  ed.LastKey = wait_key_with_background(ed);
  return ed.LastKey;
}

// Drive 0 (A) or 1 (B) when the name starts with a diskette drive, else -1.
int diskette_drive(std::string_view name) {
  if (name.size() < 2 || name[1] != ':') return -1;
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
    ed.platform.tone(NotReadyHz, NotReadyTicks);
    write_at(ed.screen, ed.MenuWindow, 2, 4,
             "Diskette drive is not ready.  Esc to cancel, space bar to try again.");
    KeyCode key;
    do {
      key = next_key(ed);
      if (key == key::Esc) return false;
    } while (key != key::Space);
  }
  return true;
}

void store_name(Editor& ed, int kind, std::string_view name) {
  switch (kind) {
    case DirectoryPrompt:
      ed.DirectoryPattern.assign(name);
      break;
    case BlockPrompt:
      ed.WorkLine.assign(name);
      break;
    default:
      set_document_name(ed, name);
      break;
  }
}

// The answer to Enter as the first key.
int keep_default(const Editor& ed, int kind) {
  switch (kind) {
    case DirectoryPrompt:
      return ed.DirectoryPattern.empty() ? 0 : 1;
    case SavePrompt:
      return ed.DocumentName.empty() ? 0 : 1;
    default:
      return 2;
  }
}

// Reads the name into `name` from the first key on; false for Esc.
bool edit_name(Editor& ed, const PromptKind& k, KeyCode key, LineBuffer& name) {
  Screen& s = ed.screen;
  Window& w = ed.MenuWindow;
  for (;; key = next_key(ed)) {
    if (key == key::Backspace && !name.empty()) {
      name.truncate(name.length() - 1);
      window_cursor_left(s, w);
    } else if (key == key::Esc) {
      return false;
    } else if (key == key::Enter) {
      return true;
    } else if (name.length() >= k.longest) {
      ed.platform.bell();
    } else if (key > key::Space) {
      name.push_back(static_cast<unsigned char>(key));
      window_cursor_right(s, w);
    }
    write_at(s, w, 1, k.typing_column, name.view());
  }
}

}  // namespace

int prompt_file_name(Editor& ed, int kind) {
  const PromptKind& k = Kinds[kind - 1];
  Window& w = ed.MenuWindow;
  open_prompt(ed);
  write_at(ed.screen, w, 1, k.label_column, k.label);
  if (kind == DirectoryPrompt) write(ed.screen, w, ed.DirectoryPattern.view());
  if (kind == SavePrompt) write(ed.screen, w, ed.DocumentName.view());
  place_cursor(ed.screen, w, 1, k.typing_column);

  KeyCode key = next_key(ed);
  if (key == key::Enter) return keep_default(ed, kind);
  if (key == key::Esc) return 0;
  LineBuffer name;
  if (!edit_name(ed, k, key, name)) return 0;
  int drive = diskette_drive(name.view());
  if (drive >= 0 && !wait_for_diskette(ed, drive)) return 0;
  store_name(ed, kind, name.view());
  set_colour(w, ed.TextColour);
  return 1;
}

}  // namespace quillora
