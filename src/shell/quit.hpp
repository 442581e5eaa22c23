// Alt-Q: the end of a document.
#pragma once

#include "shell/session.hpp"

namespace quillora {

enum class QuitAnswer {
  Stay = 0,         // stay with the present document
  EndProgram = 1,   // end the program
  NewDocument = 2,  // a new empty document has been made
};

QuitAnswer quit_command(Session& session);

}  // namespace quillora
