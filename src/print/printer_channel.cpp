#include "print/printer_channel.hpp"

#include <algorithm>
#include <string>

#include "platform/file_transcoding.hpp"

namespace quillora {

namespace {

// Printed text is in the document's encoding; the printer's control codes
// are ASCII and go as they are.
void put_text(Editor& ed, std::string_view text) {
  if (ed.document_format.encoding == Encoding::Cp437) {
    ed.Printer.put(text);
    return;
  }
  const ByteForms& forms = byte_forms({Encoding::Utf8, LineEnds::Lf});
  for (char c : text) {
    const ByteForm& form = forms[static_cast<unsigned char>(c)];
    ed.Printer.put(std::string_view(form.bytes, form.length));
  }
}

}  // namespace

int printer_put_char(Editor& ed, unsigned char c) {
  put_text(ed, std::string_view(reinterpret_cast<const char*>(&c), 1));
  return ed.PrinterChannel == 1 ? ed.Printer.last_status() : 0;
}

void printer_put_string(Editor& ed, std::string_view text) {
  std::size_t column = 0;
  while (!text.empty()) {
    // The run up to the next tab goes out as it is.
    std::size_t run = std::min(text.find('\t'), text.size());
    put_text(ed, text.substr(0, run));
    column += run;
    if (run == text.size()) return;
    std::size_t blanks = 8 - column % 8;
    ed.Printer.put(std::string(blanks, ' '));
    column += blanks;
    text.remove_prefix(run + 1);
  }
}

void printer_newline(Editor& ed) {
  printer_put_char(ed, '\r');
  printer_put_char(ed, '\n');
}

void printer_form_feed(Editor& ed) {
  printer_put_char(ed, '\f');
}

int printer_status(Editor& ed) {
  return ed.Printer.status();
}

void set_printer_channel(Editor& ed, int channel) {
  if (channel == 0 || channel == 1) ed.PrinterChannel = channel;
}

}  // namespace quillora
