/*
 * Sends text, line ends and form feeds to the printer port through put_text, which passes the
 * bytes unchanged for code page 437 and otherwise looks up the UTF-8 form of each byte. Tabs are
 * expanded before that, and their blanks go straight to the port.
 */
#include "print/printer_channel.hpp"

#include <algorithm>
#include <string>

#include "platform/file_transcoding.hpp"

namespace quillora {

namespace {

// What the printer is sent: --printer-encoding, else the document's own.
PrinterEncoding sent_encoding(const Editor& ed, const PrintState& print) {
  bool cp437 = ed.doc.format.encoding == Encoding::Cp437;
  return print.encoding.value_or(cp437 ? PrinterEncoding::Cp437 : PrinterEncoding::Utf8);
}

// The printer's control codes are ASCII and go as they are.
void put_text(const Editor& ed, PrintState& print, std::string_view text) {
  PrinterPort& printer = print.printer;
  if (sent_encoding(ed, print) == PrinterEncoding::Cp437) {
    printer.put(text);
    return;
  }
  const ByteForms& forms = byte_forms({Encoding::Utf8, LineEnds::Lf});
  for (char c : text) {
    // The cast keeps the index in 0 to 255; where char is signed, byte 0x82 would otherwise index
    // at -126.
    const ByteForm& form = forms[static_cast<unsigned char>(c)];
    printer.put(std::string_view(form.bytes, form.length));
  }
}

}  // namespace

int printer_put_char(const Editor& ed, PrintState& print, unsigned char c) {
  put_text(ed, print, std::string_view(reinterpret_cast<const char*>(&c), 1));
  return print.channel == 1 ? print.printer.last_status() : 0;
}

void printer_put_string(const Editor& ed, PrintState& print, std::string_view text) {
  std::size_t column = 0;
  while (!text.empty()) {
    // The run up to the next tab goes out as it is.
    std::size_t run = std::min(text.find('\t'), text.size());
    put_text(ed, print, text.substr(0, run));
    column += run;
    // Without a tab left, find gives npos and run is the whole rest.
    if (run == text.size()) return;
    // From 1 to 8 blanks: 5 at column 3, 8 at column 8. The column counts characters before
    // conversion, so one sent as several bytes still counts once.
    std::size_t blanks = 8 - column % 8;
    print.printer.put(std::string(blanks, ' '));
    column += blanks;
    text.remove_prefix(run + 1);
  }
}

void printer_newline(const Editor& ed, PrintState& print) {
  printer_put_char(ed, print, '\r');
  printer_put_char(ed, print, '\n');
}

void printer_form_feed(const Editor& ed, PrintState& print) {
  printer_put_char(ed, print, '\f');
}

int printer_status(PrintState& print) {
  return print.printer.status();
}

void set_printer_channel(PrintState& print, int channel) {
  if (channel == 0 || channel == 1) print.channel = channel;
}

}  // namespace quillora
