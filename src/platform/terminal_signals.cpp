#include "platform/terminal_signals.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "platform/terminal_restore.hpp"
#include "platform/write_all.hpp"

namespace quillora::terminal_signals {
namespace {

constexpr std::array EndingSignals = {SIGHUP, SIGINT, SIGTERM};
constexpr std::array CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
constexpr int ResizeSignal = SIGWINCH;

// Plain statics: the handlers use them.
volatile std::sig_atomic_t ending = 0;
volatile std::sig_atomic_t resized = 0;
int wake_pipe[2] = {-1, -1};
struct sigaction previous[NSIG];
bool installed = false;
// The program is ending from outside: the ending signals stay caught.
bool holding = false;
// Room for the crash handler when the stack itself has overflowed.
alignas(16) char crash_stack[64 * 1024];
// What a suspend writes around curses' own handler, which it calls.
struct Bytes {
  char text[32];
  std::size_t length = 0;
  void assign(std::string_view bytes) {
    length = std::min(bytes.size(), sizeof text);
    std::copy_n(bytes.data(), length, text);
  }
};
Bytes suspend_leaving, suspend_returning;
struct sigaction curses_suspend;
bool suspend_bracketed = false;

void wake() {
  int saved_errno = errno;
  [[maybe_unused]] ssize_t n = ::write(wake_pipe[1], "!", 1);
  errno = saved_errno;
}

void on_ending(int sig) {
  ending = sig;
  wake();
}

// Once the program is ending, a further request has nothing left to end.
void on_ending_again(int) {}

void on_resize(int) {
  resized = 1;
  wake();
}

void on_suspend(int sig) {
  write_all(STDOUT_FILENO, suspend_leaving.text, suspend_leaving.length);
  curses_suspend.sa_handler(sig);  // returns when the program goes on
  write_all(STDOUT_FILENO, suspend_returning.text, suspend_returning.length);
}

// Give the terminal back, then die of the same signal the default way.
void on_crash(int sig) {
  terminal_restore::restore_now();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// `replaced`, when given, keeps the disposition the handler takes over.
void handle(int sig, void (*handler)(int), int flags, struct sigaction* replaced) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigfillset(&action.sa_mask);
  sigaction(sig, &action, replaced);
}

}  // namespace

void install() {
  if (installed) return;
  if (pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0) wake_pipe[0] = wake_pipe[1] = -1;
  stack_t stack{};
  stack.ss_sp = crash_stack;
  stack.ss_size = sizeof crash_stack;
  sigaltstack(&stack, nullptr);
  ending = 0;
  resized = 0;
  for (int sig : EndingSignals) handle(sig, on_ending, SA_RESTART, &previous[sig]);
  handle(ResizeSignal, on_resize, SA_RESTART, &previous[ResizeSignal]);
  for (int sig : CrashSignals) handle(sig, on_crash, SA_ONSTACK, &previous[sig]);
  installed = true;
}

void bracket_suspend(std::string_view leaving, std::string_view returning) {
  struct sigaction current {};
  if (!installed || sigaction(SIGTSTP, nullptr, &current) != 0) return;
  // Only a handler of curses' own stops the program and comes back.
  bool plain = !(current.sa_flags & SA_SIGINFO);
  if (!plain || current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) return;
  suspend_leaving.assign(leaving);
  suspend_returning.assign(returning);
  curses_suspend = current;
  handle(SIGTSTP, on_suspend, SA_RESTART, &previous[SIGTSTP]);
  suspend_bracketed = true;
}

void hold_ending() {
  if (!installed || holding) return;
  // A handler, not SIG_IGN: a command the program starts from here on
  // (a print job's) still gets the signals' default actions.
  for (int sig : EndingSignals) handle(sig, on_ending_again, SA_RESTART, nullptr);
  holding = true;
}

void remove() {
  if (!installed) return;
  if (suspend_bracketed) sigaction(SIGTSTP, &previous[SIGTSTP], nullptr);
  suspend_bracketed = false;
  if (!holding) {
    for (int sig : EndingSignals) sigaction(sig, &previous[sig], nullptr);
  }
  sigaction(ResizeSignal, &previous[ResizeSignal], nullptr);
  for (int sig : CrashSignals) sigaction(sig, &previous[sig], nullptr);
  stack_t off{};
  off.ss_flags = SS_DISABLE;
  sigaltstack(&off, nullptr);
  for (int& fd : wake_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  installed = false;
}

int wake_fd() {
  return wake_pipe[0];
}

void drain() {
  char bytes[64];
  while (wake_pipe[0] >= 0 && ::read(wake_pipe[0], bytes, sizeof bytes) > 0) {
  }
}

int ending_signal() {
  return ending;
}

bool take_resize() {
  if (!resized) return false;
  resized = 0;
  return true;
}

}  // namespace quillora::terminal_signals
