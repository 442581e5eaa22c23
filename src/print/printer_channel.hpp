// The only way bytes reach the printer: single bytes, strings with tabs
// expanded, line ends and form feeds, and the printer's status byte.
// Both channels lead to the same printer port here; they differ in what a
// byte sent reports back.
#pragma once

#include <string_view>

#include "print/print_state.hpp"
#include "store/editor.hpp"

namespace quillora {

// Text goes in the document's encoding (the editor's document_format).

// Sends one byte. Channel 1 reports the printer's status as it stands
// after the byte; channel 0 reports 0.
int printer_put_char(const Editor& ed, PrintState& print, unsigned char c);
// Sends the text, each tab as blanks up to the next multiple of 8 counted
// from the text's first character; no line end.
void printer_put_string(const Editor& ed, PrintState& print, std::string_view text);
void printer_newline(const Editor& ed, PrintState& print);
void printer_form_feed(const Editor& ed, PrintState& print);
int printer_status(PrintState& print);
// 0 or 1; any other value leaves the channel as it is.
void set_printer_channel(PrintState& print, int channel);

}  // namespace quillora
