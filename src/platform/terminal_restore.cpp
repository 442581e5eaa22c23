#include "platform/terminal_restore.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/write_all.hpp"

namespace quillora::terminal_restore {
namespace {

// Plain statics: a signal handler reads them.
struct termios saved_settings;
int saved_fd = -1;
char restore_bytes[256];
volatile std::sig_atomic_t restore_length = 0;

}  // namespace

void save(int fd) {
  if (tcgetattr(fd, &saved_settings) == 0) saved_fd = fd;
}

void enter_raw_mode(int fd) {
  struct termios t;
  if (tcgetattr(fd, &t) != 0) return;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON);    // Ctrl-S and Ctrl-Q are keys, not flow control
  t.c_iflag &= ~static_cast<tcflag_t>(ICRNL);   // Enter arrives as CR, Ctrl-J as LF
  t.c_iflag &= ~static_cast<tcflag_t>(BRKINT);  // a break is no interrupt
  t.c_iflag &= ~static_cast<tcflag_t>(ISTRIP);  // keep the eighth bit of UTF-8
  t.c_iflag &= ~static_cast<tcflag_t>(INPCK);   // no parity checks
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO);    // the program shows what it wants
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON);  // each byte as it comes, not by lines
  t.c_lflag &= ~static_cast<tcflag_t>(ISIG);    // Ctrl-C, Ctrl-Z, Ctrl-\ are keys
  t.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);  // Ctrl-V and Ctrl-O are keys
  t.c_cflag |= CS8;                             // eight-bit bytes
  t.c_cc[VMIN] = 1;                             // a read returns what has come
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
}

void set_restore_string(std::string_view bytes) {
  restore_length = 0;
  std::size_t n = std::min(bytes.size(), sizeof restore_bytes);
  std::copy_n(bytes.data(), n, restore_bytes);
  restore_length = static_cast<std::sig_atomic_t>(n);
}

void restore_now() {
  write_all(STDOUT_FILENO, restore_bytes, static_cast<std::size_t>(restore_length));
  restore_settings();
}

void restore_settings() {
  if (saved_fd >= 0) tcsetattr(saved_fd, TCSANOW, &saved_settings);
}

void forget() {
  restore_length = 0;
  saved_fd = -1;
}

}  // namespace quillora::terminal_restore
