// The document's rescue when the program is ended from outside: a closed
// terminal, a hang-up or a terminate request. A changed document is written
// to a new file beside its own (NAME.save), or to quillora.save in the
// current directory when it has no name; a file that is there already is
// never written over: a number is added (NAME.save.1, NAME.save.2, ...).
#pragma once

#include <string>

#include "store/editor.hpp"

namespace quillora {

struct EmergencySave {
  enum class Outcome { Unchanged, Written, Failed };
  Outcome outcome = Outcome::Unchanged;
  std::string path;  // the file written, or the one that could not be
};

// Runs once the key waits have ended; nothing is asked of the user.
EmergencySave save_for_emergency(Editor& ed);

// One line for stderr that says where the document went, or that it could
// not be saved; empty when it had no changes.
std::string emergency_report(const EmergencySave& save);

}  // namespace quillora
