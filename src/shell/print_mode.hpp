// quillora --print FILE: the document formatted by the same spooler and
// page layout as the Print command, sent to the printer, and the end.
// Every question the program would ask is answered with Esc: hyphens go
// where they stand, and a printer or disk that is not ready ends the run.
#pragma once

#include "platform/headless_platform.hpp"
#include "shell/command_line.hpp"
#include "shell/session.hpp"

namespace quillora {

// The session is fresh, over the headless front end. 0 when every byte
// reached the printer; 1 with a message on standard error when the file
// can't be read or the print fails.
int print_mode(Session& session, HeadlessPlatform& platform, const Options& options);

}  // namespace quillora
