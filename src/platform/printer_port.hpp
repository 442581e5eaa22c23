// The printer: where printed bytes go on this machine, and the PC status
// byte derived honestly from that destination.
//
// A destination is a path (a character device such as /dev/usb/lp0, a FIFO,
// or a regular file that is appended to) or "|COMMAND": each job, from its
// first byte to its end, is piped to one run of `sh -c COMMAND`. Bytes are
// collected in batches and written without ever blocking, so a busy printer
// shows as busy instead of stopping the program.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

// Status bits as the PC printer service reports them.
inline constexpr int PRINTER_NOT_BUSY = 0x80;
inline constexpr int PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr int PRINTER_SELECTED = 0x10;
inline constexpr int PRINTER_IO_ERROR = 0x08;
// What a printer that takes bytes now reports.
inline constexpr int PRINTER_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;

class PrinterPort {
 public:
  // Bytes gathered before they are written out.
  static constexpr std::size_t Batch = 4096;

  PrinterPort() = default;
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;
  // Closes the destination without waiting for a command to end.
  ~PrinterPort();

  // "" for none (the printer is never ready), "|COMMAND" or a path.
  void set_destination(std::string destination);
  const std::string& destination() const { return destination_; }
  // The system spooler's default queue ("|lp") when `lp` is installed and
  // a default destination is set; "" otherwise.
  static std::string system_default();

  // The status byte now: a previous job still going out, or a batch the
  // destination can't take yet, reads as busy; a destination that can't be
  // opened or written reads as out of paper.
  int status();
  // The status as last found, without asking the destination again.
  int last_status() const { return last_status_; }
  // Bytes for the current job.
  void put(unsigned char byte);
  void put(std::string_view bytes);
  // Offer what is gathered to the destination now (what it can't take yet
  // stays for later).
  void send_now();

  // The job is complete: what is left goes out, then the destination is
  // closed and a command's run is awaited, in later calls of settle().
  void end_job();
  bool settling() const { return settling_; }
  // One attempt to finish the ended job without blocking; true when done.
  bool settle();
  // Settle, waiting as long as it takes (max_ms < 0) or at most max_ms;
  // what is still not taken then, or what the destination refuses, is
  // given up and reported.
  void finish(int max_ms = -1);
  // Why the last job did not reach the printer whole, once.
  std::optional<std::string> take_failure();
  bool has_failure() const { return failure_.has_value(); }
  // The destination refused the bytes gathered (it can't be opened or
  // written): they wait until it takes them or the user gives them up.
  bool refusing() const { return error_ != 0 && !pending_.empty(); }
  // The user gave the gathered bytes up: they are dropped, unreported.
  void drop_pending();
  // Why the printer was not ready when its status was last read, in the
  // system's words where it gave any; nothing when it was ready.
  std::optional<std::string> not_ready_because() const;

 private:
  enum class Kind { Unknown, File, Fifo, Device, Command };

  bool is_command() const { return !destination_.empty() && destination_[0] == '|'; }
  void find_kind();
  // For a status: false when the destination can't be had now (last_status_ says why).
  bool ready_to_open();
  bool open_path();
  bool start_command();
  // Writes what it can; false while bytes remain.
  bool flush();
  int device_status();
  void note_error(int error);
  void close_destination();
  bool command_ended();
  void give_up_pending();
  // "N bytes did not reach DESTINATION: ", for a report.
  std::string not_taken() const;
  void fail(std::string why);

  std::string destination_;
  Kind kind_ = Kind::Unknown;
  int fd_ = -1;
  pid_t child_ = -1;
  int child_output_ = -1;        // what the command says, for the report
  std::string pending_;          // gathered and not yet taken
  int error_ = 0;                // the last refused open or write
  bool busy_ = false;            // the last attempt found the destination busy
  bool status_register_ = true;  // the device answers LPGETSTATUS
  bool settling_ = false;
  int last_status_ = PRINTER_READY;
  std::string refused_because_;  // the system's words for the last refusal
  std::optional<std::string> failure_;
};

}  // namespace quillora
