// The document's rescue when the program is ended from outside: a closed
// terminal, a hang-up, an interrupt or a terminate request. A changed
// document is written to a new file beside its own (NAME.save), or to
// quillora.save in the current directory when it has no name; a file that
// is there already is never written over: a number is added (NAME.save.1,
// NAME.save.2, ...). The file is written under a temporary name and
// named when it is whole and on the disk, so a rescue file is never empty
// or cut short. Where the document's directory can't take it, the current
// directory, the home directory and the temporary directory are tried.
#pragma once

#include <string>
#include <vector>

#include "store/editor.hpp"

namespace quillora {

struct EmergencySave {
  enum class Outcome { Unchanged, Written, Failed };
  Outcome outcome = Outcome::Unchanged;
  std::string path;                 // the file written
  std::vector<std::string> failed;  // the first name tried in each place that failed
};

// Runs once the key waits have ended; nothing is asked of the user.
EmergencySave save_for_emergency(Editor& ed);

// One line for stderr that says where the document went (and where it
// could not go), or that it could not be saved; empty when it had no
// changes.
std::string emergency_report(const EmergencySave& save);

}  // namespace quillora
