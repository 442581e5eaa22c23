#include "platform/printer_port.hpp"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

extern char** environ;

namespace quillora {
namespace {

// How long one wait for a destination lasts while a job is finished.
constexpr int PollMs = 10;
// How much of a failed command's words the report quotes.
constexpr std::size_t ReportChars = 120;
// What a destination that can't be opened or written reports.
constexpr int Refused = PRINTER_OUT_OF_PAPER | PRINTER_SELECTED | PRINTER_IO_ERROR;
// What a destination that can't take bytes yet reports.
constexpr int Busy = PRINTER_SELECTED;

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The directory a path names its file in.
std::string parent_of(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The first line the command wrote, for the report.
std::string first_line(int fd) {
  char text[ReportChars + 1];
  ssize_t got = ::pread(fd, text, ReportChars, 0);
  if (got <= 0) return {};
  std::string line(text, static_cast<std::size_t>(got));
  line = line.substr(0, line.find('\n'));
  return line;
}

std::string describe_end(int wait_status) {
  if (WIFSIGNALED(wait_status)) return "ended by signal " + std::to_string(WTERMSIG(wait_status));
  return "exit status " + std::to_string(WEXITSTATUS(wait_status));
}

}  // namespace

PrinterPort::~PrinterPort() {
  close_destination();
  // A command that has its input closed ends by itself; it is not waited for.
  if (child_ > 0) ::waitpid(child_, nullptr, WNOHANG);
  if (child_output_ >= 0) ::close(child_output_);
}

void PrinterPort::set_destination(std::string destination) {
  destination_ = std::move(destination);
  kind_ = Kind::Unknown;
}

std::string PrinterPort::system_default() {
  if (!on_path("lp")) return {};
  for (const char* name : {"LPDEST", "PRINTER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return "|lp";
  }
  if (!on_path("lpstat")) return {};
  FILE* answer = ::popen("lpstat -d 2>/dev/null", "r");
  if (!answer) return {};
  char line[256] = {};
  bool found = std::fgets(line, sizeof line, answer) != nullptr &&
               std::strstr(line, "system default destination:") != nullptr;
  ::pclose(answer);
  return found ? "|lp" : std::string();
}

int PrinterPort::status() {
  if (destination_.empty()) return last_status_ = PRINTER_OUT_OF_PAPER | PRINTER_IO_ERROR;
  if (settling_ && !settle()) return last_status_ = refusing() ? Refused : Busy;
  if (!ready_to_open()) return last_status_;
  bool retry = busy_ || error_ != 0 || pending_.size() >= Batch;
  if (!pending_.empty() && retry) flush();
  if (error_ != 0) {
    last_status_ = Refused;
  } else if (busy_ || pending_.size() >= Batch) {
    last_status_ = Busy;
  } else {
    refused_because_.clear();
    last_status_ = device_status();
  }
  return last_status_;
}

void PrinterPort::put(unsigned char byte) {
  char c = static_cast<char>(byte);
  put(std::string_view(&c, 1));
}

void PrinterPort::put(std::string_view bytes) {
  // A new job waits until the last one is out; a printer that never takes
  // it is given up after a while.
  if (settling_) finish(3000);
  pending_.append(bytes);
  if (pending_.size() >= Batch) flush();
}

void PrinterPort::send_now() {
  if (!pending_.empty()) flush();
}

void PrinterPort::end_job() {
  settling_ = true;
  settle();
}

bool PrinterPort::settle() {
  if (!settling_) return true;
  // Bytes the destination refused wait, like those it is too busy for:
  // the user makes the printer ready or gives them up.
  if (!pending_.empty() && !flush()) return false;
  close_destination();
  if (child_ > 0 && !command_ended()) return false;
  settling_ = false;
  kind_ = Kind::Unknown;
  error_ = 0;
  busy_ = false;
  return true;
}

void PrinterPort::finish(int max_ms) {
  auto start = std::chrono::steady_clock::now();
  while (!settle()) {
    // Waiting won't make a destination that refuses bytes take them.
    if (refusing()) {
      give_up_pending();
      continue;
    }
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (max_ms >= 0 && waited.count() >= max_ms) {
      if (!pending_.empty()) {
        fail(not_taken() + "it was busy");
        pending_.clear();
      }
      close_destination();
      if (child_ > 0) fail("the printer command did not end");
      child_ = -1;
      settling_ = false;
      kind_ = Kind::Unknown;
      return;
    }
    pollfd p{fd_, POLLOUT, 0};
    if (fd_ >= 0) {
      ::poll(&p, 1, PollMs);
    } else {
      ::poll(nullptr, 0, PollMs);
    }
  }
}

std::optional<std::string> PrinterPort::take_failure() {
  return std::exchange(failure_, std::nullopt);
}

void PrinterPort::drop_pending() {
  pending_.clear();
  error_ = 0;
}

std::optional<std::string> PrinterPort::not_ready_because() const {
  if (destination_.empty()) return "no printer is set";
  if (last_status_ & PRINTER_OUT_OF_PAPER) {
    return refused_because_.empty() ? "it is out of paper" : refused_because_;
  }
  if (!(last_status_ & PRINTER_NOT_BUSY)) return "it is busy";
  return std::nullopt;
}

void PrinterPort::find_kind() {
  if (kind_ != Kind::Unknown) return;
  struct stat st {};
  if (is_command()) {
    kind_ = Kind::Command;
  } else if (::stat(destination_.c_str(), &st) != 0) {
    kind_ = Kind::File;
  } else if (S_ISFIFO(st.st_mode)) {
    kind_ = Kind::Fifo;
  } else if (S_ISCHR(st.st_mode)) {
    kind_ = Kind::Device;
  } else {
    kind_ = Kind::File;
  }
}

bool PrinterPort::ready_to_open() {
  find_kind();
  if (fd_ >= 0 || kind_ == Kind::Command) return true;
  if (kind_ != Kind::File) return open_path();
  // A file is not created before its first byte: a print given up before
  // it starts leaves nothing behind.
  bool exists = ::access(destination_.c_str(), F_OK) == 0;
  const std::string& where = exists ? destination_ : parent_of(destination_);
  if (::access(where.c_str(), exists ? W_OK : W_OK | X_OK) == 0) return true;
  note_error(errno);
  last_status_ = Refused;
  return false;
}

bool PrinterPort::open_path() {
  find_kind();
  int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
  if (kind_ == Kind::File) flags |= O_APPEND | O_CREAT;
  fd_ = ::open(destination_.c_str(), flags, 0666);
  if (fd_ >= 0) {
    status_register_ = true;
    error_ = 0;
    busy_ = false;
    return true;
  }
  // A FIFO nobody reads and a device that is in use are busy.
  if (errno == ENXIO || errno == EAGAIN || errno == EBUSY) {
    busy_ = true;
    last_status_ = Busy;
  } else {
    note_error(errno);
    last_status_ = Refused;
  }
  return false;
}

bool PrinterPort::start_command() {
  // A command that ends early must show as a failed write, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  int input[2];
  if (::pipe2(input, O_CLOEXEC) != 0) {
    note_error(errno);
    return false;
  }
  FILE* output = std::tmpfile();
  child_output_ = output ? ::fcntl(fileno(output), F_DUPFD_CLOEXEC, 0) : -1;
  if (output) std::fclose(output);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  if (child_output_ >= 0) {
    posix_spawn_file_actions_adddup2(&actions, child_output_, 1);
    posix_spawn_file_actions_adddup2(&actions, child_output_, 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  std::string command = destination_.substr(1);
  char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), command.data(), nullptr};
  int rc = ::posix_spawn(&child_, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[0]);
  if (rc != 0) {
    ::close(input[1]);
    child_ = -1;
    note_error(rc);
    return false;
  }
  fd_ = input[1];
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  return true;
}

bool PrinterPort::flush() {
  error_ = 0;
  busy_ = false;
  if (fd_ < 0 && !(is_command() ? start_command() : open_path())) return false;
  std::size_t done = 0;
  while (done < pending_.size()) {
    ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      int e = n < 0 ? errno : EIO;
      // A FIFO whose reader went away takes bytes again when one comes back.
      bool wait = e == EAGAIN || e == EWOULDBLOCK || (e == EPIPE && kind_ == Kind::Fifo);
      if (wait) {
        busy_ = true;
      } else {
        note_error(e);
      }
      break;
    }
  }
  pending_.erase(0, done);
  return pending_.empty();
}

int PrinterPort::device_status() {
  if (kind_ != Kind::Device || fd_ < 0 || !status_register_) return PRINTER_READY;
  int raw = 0;
  // A device without a parallel port's status register (a USB printer)
  // takes bytes when it can; it is not asked again.
  if (::ioctl(fd_, LPGETSTATUS, &raw) != 0) {
    status_register_ = false;
    return PRINTER_READY;
  }
  // Busy and acknowledge are active low on the port.
  return (raw ^ 0x48) & 0xF8;
}

void PrinterPort::note_error(int error) {
  error_ = error;
  busy_ = false;
  refused_because_ = std::strerror(error);
}

void PrinterPort::close_destination() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool PrinterPort::command_ended() {
  int wait_status = 0;
  pid_t got = ::waitpid(child_, &wait_status, WNOHANG);
  if (got == 0) return false;
  child_ = -1;
  if (got > 0 && !(WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0)) {
    std::string said = child_output_ >= 0 ? first_line(child_output_) : std::string();
    // The command's own failure explains any bytes it did not take.
    failure_ = "printer command failed (" + describe_end(wait_status) + ")" +
               (said.empty() ? std::string() : ": " + said);
  }
  if (child_output_ >= 0) ::close(child_output_);
  child_output_ = -1;
  return true;
}

void PrinterPort::give_up_pending() {
  fail(not_taken() + std::strerror(error_));
  pending_.clear();
}

std::string PrinterPort::not_taken() const {
  return std::to_string(pending_.size()) + " bytes did not reach " + destination_ + ": ";
}

void PrinterPort::fail(std::string why) {
  if (!failure_) failure_ = std::move(why);
}

}  // namespace quillora
