/*
 * Runs a program on the slave side of a pseudo-terminal and feeds its output to libvterm, whose
 * callbacks keep the title, cursor, bell count and modes in the PtyTerminal. Output is read only
 * in pump, which the wait functions call, so a test sends, waits, and then looks at the screen.
 * The parent keeps the slave open too, which lets it read the terminal settings after the program
 * has ended.
 */
#include "e2e/pty_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quillora::e2e {

// libvterm's screen callbacks.
struct VtermEvents {
  static int prop(VTermProp prop, VTermValue* value, void* user) {
    auto* t = static_cast<PtyTerminal*>(user);
    if (prop == VTERM_PROP_TITLE) {
      t->title_ = value->string;
      // Counts a repeated title as well: a resize reads no key, so the new idle mark has the same
      // text as the old one.
      ++t->titles_;
    } else if (prop == VTERM_PROP_ALTSCREEN) {
      t->alt_screen_ = value->boolean;
    } else if (prop == VTERM_PROP_CURSORVISIBLE) {
      t->cursor_visible_ = value->boolean;
    }
    return 1;
  }
  static int cursor(VTermPos pos, VTermPos, int, void* user) {
    auto* t = static_cast<PtyTerminal*>(user);
    t->cursor_row_ = pos.row;
    t->cursor_col_ = pos.col;
    return 1;
  }
  static int bell(void* user) {
    ++static_cast<PtyTerminal*>(user)->bells_;
    return 1;
  }
  // Answers to the program's questions go back through the pseudo-terminal.
  static void output(const char* bytes, size_t length, void* user) {
    [[maybe_unused]] ssize_t n = ::write(static_cast<PtyTerminal*>(user)->master_, bytes, length);
  }
};

namespace {

// libvterm keeps a pointer to this table, so it must outlive the terminals.
const VTermScreenCallbacks Callbacks = {
    nullptr, nullptr, VtermEvents::cursor, VtermEvents::prop, VtermEvents::bell, nullptr,
    nullptr, nullptr};

std::string make_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillora-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  return pattern;
}

// Runs in the forked child. _exit skips the exit handlers and buffered output copied from the test
// process; 126 means the setup failed, 127 that the program could not be started.
[[noreturn]] void run_program(const Launch& launch, const std::string& dir) {
  rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  if (chdir(dir.c_str()) != 0) _exit(126);
  setenv("TERM", launch.term.c_str(), 1);
  setenv("QUILLORA_IDLE_MARK", "1", 1);
  unsetenv("NO_COLOR");
  unsetenv("ESCDELAY");
  // Last, so a test can set NO_COLOR again or replace TERM.
  for (const auto& [name, value] : launch.env) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv{const_cast<char*>(launch.program.c_str())};
  for (const auto& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(launch.program.c_str(), argv.data());
  _exit(127);
}

int colour_index(const VTermColor& c, bool foreground) {
  bool is_default = foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c);
  if (is_default || !VTERM_COLOR_IS_INDEXED(&c)) return -1;
  return c.indexed.idx;
}

}  // namespace

PtyTerminal::PtyTerminal(const Launch& launch) : dir_(make_directory()) {
  for (const auto& [name, text] : launch.files) std::ofstream(dir_ + "/" + name) << text;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(launch.rows);
  size.ws_col = static_cast<unsigned short>(launch.cols);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Taken before the fork, so the program can't have changed them yet.
  tcgetattr(slave_, &before_);

  vt_ = vterm_new(launch.rows, launch.cols);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, VtermEvents::output, this);
  screen_ = vterm_obtain_screen(vt_);
  // Without a second buffer libvterm refuses the switch to the alternate screen, and alt_screen_
  // would stay false.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &Callbacks, this);
  vterm_screen_reset(screen_, 1);

  pid_ = fork();
  if (pid_ == 0) {
    ::close(master_);
    // Makes the slave the child's controlling terminal and its standard input and outputs, so that
    // a change of size reaches it as SIGWINCH.
    if (login_tty(slave_) != 0) _exit(126);
    run_program(launch, dir_);
  }
}

PtyTerminal::~PtyTerminal() {
  // After a failed fork pid_ is -1, which kill would take as every process; once status_ is set,
  // the process is already reaped and its number may belong to another.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  ::close(master_);
  ::close(slave_);
  vterm_free(vt_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void PtyTerminal::send(const std::string& bytes) {
  titles_at_send_ = titles_;
  [[maybe_unused]] ssize_t n = ::write(master_, bytes.data(), bytes.size());
}

void PtyTerminal::resize(int rows, int cols) {
  titles_at_send_ = titles_;
  vterm_set_size(vt_, rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::signal(int sig) {
  kill(pid_, sig);
}

bool PtyTerminal::pump(std::chrono::milliseconds wait) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
  char bytes[4096];
  ssize_t n = ::read(master_, bytes, sizeof bytes);
  if (n <= 0) return false;
  vterm_input_write(vt_, bytes, static_cast<size_t>(n));
  return true;
}

void PtyTerminal::reap() {
  int status = 0;
  if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
}

// Checks done before reading, and again after at most 10 ms without output, since a test may wait
// for a file or an exit rather than for the screen.
bool PtyTerminal::wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pump(10ms);
  }
  return true;
}

// The count runs from the program's start: after "x" and then "hello world" the mark is idle-12.
bool PtyTerminal::wait_idle(long keys, std::chrono::milliseconds limit) {
  std::string mark = "idle-" + std::to_string(keys);
  return wait_until([&] { return titles_ > titles_at_send_ && title_ == mark; }, limit);
}

std::optional<int> PtyTerminal::wait_exit(std::chrono::milliseconds limit) {
  wait_until(
      [&] {
        reap();
        return status_.has_value();
      },
      limit);
  // The program's last output may still be unread when it is reaped; this reads on until 20 ms
  // pass with nothing new.
  while (pump(20ms)) {
  }
  return status_;
}

std::string PtyTerminal::row(int r) const {
  int rows = 0, cols = 0;
  vterm_get_size(vt_, &rows, &cols);
  return text_in(r, 0, cols);
}

std::string PtyTerminal::text_in(int row, int first, int end) const {
  char text[1024];
  std::size_t n =
      vterm_screen_get_text(screen_, text, sizeof text, VTermRect{row, row + 1, first, end});
  // Capped, so that a returned count above the 1024 bytes held can't make the string read past the
  // buffer.
  return std::string(text, std::min(n, sizeof text));
}

CellView PtyTerminal::cell(int r, int c) const {
  VTermScreenCell cell, before;
  vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
  CellView v;
  v.text = text_in(r, c, c + 1);
  v.width = cell.width;
  if (c > 0 && vterm_screen_get_cell(screen_, VTermPos{r, c - 1}, &before) && before.width == 2) {
    v.width = 0;  // the second cell of a wide character, which has no text of its own
  } else if (v.text.empty()) {
    v.text = " ";
  }
  v.fg = colour_index(cell.fg, true);
  v.bg = colour_index(cell.bg, false);
  v.bold = cell.attrs.bold;
  v.underline = cell.attrs.underline != 0;
  v.reverse = cell.attrs.reverse;
  v.blink = cell.attrs.blink;
  return v;
}

int PtyTerminal::column_of(int r, const std::string& text) const {
  int rows = 0, cols = 0;
  vterm_get_size(vt_, &rows, &cols);
  for (int c = 0; c < cols; ++c) {
    // From the second cell of a wide character the text starts at the next one: in "a日b" column 2
    // also reads "b", so the width check skips it and "b" is found at 3.
    if (text_in(r, c, cols).starts_with(text) && cell(r, c).width != 0) return c;
  }
  return -1;
}

termios PtyTerminal::settings() const {
  termios now{};
  tcgetattr(slave_, &now);
  return now;
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

}  // namespace quillora::e2e
