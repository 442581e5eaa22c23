// The file named on the command line at start-up: loaded when it is there,
// a new document of that name when it is not, and what the menu area says
// until the first key: "New file", or that a rescue file beside it holds
// later work (Alt-L then loads that in place of the file's text).
#pragma once

#include <string>

#include "shell/rescue_files.hpp"
#include "store/editor.hpp"

namespace quillora {

enum class Opening {
  Loaded,
  NotLoaded,  // no name, or the user gave up at the load's error
  NewFile,    // nothing is there by the name: the document starts empty
};

// After the title screen, with the name in the document.
Opening open_named_file(Editor& ed);

// "Unsaved work from 2026-03-14 09:41 is in NAME.save: Alt-L loads it",
// with the rescue file's own name (not its directory), its end when the
// notice would not fit `width`.
std::string rescue_notice(const RescueFile& rescue, int width);

// With the menu drawn: the notice, if any, until a key is waiting. The key
// is left for the main loop, except an Alt-L that loads the rescue file.
void tell_of_opening(Editor& ed, Opening opening);

}  // namespace quillora
