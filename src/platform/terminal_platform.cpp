/*
 * Runs the program on a real terminal: start() sets up signals, display and keyboard, and stop()
 * takes them down again. The key waits check for signals first and then ask next_key; a key found
 * by poll_key or pause_for_key is parked in waiting_ until read_key takes it. read_key and
 * poll_key draw the screen only when no key is ready, so fast typing is not held up by drawing. An
 * ending signal or a closed terminal leaves these calls as a RunEnded exception.
 */
#include "platform/terminal_platform.hpp"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/curses_display.hpp"
#include "platform/key_reader.hpp"
#include "platform/terminal_restore.hpp"
#include "platform/terminal_signals.hpp"
#include "platform/write_all.hpp"

namespace quillora {
namespace {

constexpr double TicksPerSecond = 18.2;

// Colour unless asked for monochrome, NO_COLOR is set, or the terminal has
// fewer than eight colours; --color insists on colour.
bool colour_wanted(DisplayChoice choice, int terminal_colours) {
  if (choice != DisplayChoice::Auto) return choice == DisplayChoice::Colour;
  return !no_colour_set() && terminal_colours >= 8;
}

}  // namespace

TerminalPlatform::TerminalPlatform(DisplayChoice choice) : choice_(choice) {}

TerminalPlatform::~TerminalPlatform() {
  stop();
}

void TerminalPlatform::start() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal (or use --headless)");
  }
  // Saved before curses opens, so that stop() puts back the settings the terminal had before the
  // program changed them.
  terminal_restore::save(STDIN_FILENO);
  terminal_signals::install();  // before curses, which leaves handled signals alone
  // Set before the display opens: if that throws, stop() still undoes the steps already taken.
  started_ = true;
  display_ = std::make_unique<CursesDisplay>();
  display_->open();
  terminal_restore::set_restore_string(display_->restore_string());
  terminal_signals::bracket_suspend(CursesDisplay::PasteModeOff, CursesDisplay::PasteModeOn);
  colour_ = colour_wanted(choice_, display_->terminal_colours());
  display_->use_colour(colour_);
  keyboard_ = std::make_unique<KeyReader>(STDIN_FILENO, terminal_signals::wake_fd(),
                                          esc_delay_ms(std::getenv("ESCDELAY")));
  idle_marks_ = std::getenv("QUILLORA_IDLE_MARK") != nullptr;
}

void TerminalPlatform::stop() {
  if (!started_) return;
  display_.reset();
  terminal_restore::restore_settings();
  terminal_restore::forget();
  terminal_signals::remove();
  keyboard_.reset();
  started_ = false;
}

bool TerminalPlatform::colour_display() const {
  return colour_;
}

void TerminalPlatform::check_signals() {
  terminal_signals::drain();
  if (int sig = terminal_signals::ending_signal()) end_from_outside(sig);
  if (terminal_signals::take_resize()) display_->resized();
}

void TerminalPlatform::end_from_outside(int sig) {
  terminal_signals::hold_ending();
  // The shell's convention for a death by signal: SIGTERM, 15, gives 143. The true asks for the
  // document's rescue.
  throw RunEnded{128 + sig, true};
}

void TerminalPlatform::present() {
  if (display_->present(screen_)) drawn_since_mark_ = true;
}

void TerminalPlatform::mark_idle() {
  // Without a new drawing or key since the last mark nothing is written, so repeated polling does
  // not send a stream of titles.
  if (!idle_marks_ || (!drawn_since_mark_ && marked_keys_ == keys_read_)) return;
  std::string title = "\x1b]2;idle-" + std::to_string(keys_read_) + "\x07";
  write_all(STDOUT_FILENO, title.data(), title.size());
  drawn_since_mark_ = false;
  marked_keys_ = keys_read_;
}

std::optional<Key> TerminalPlatform::next_key(int timeout_ms) {
  while (auto d = keyboard_->next(timeout_ms)) {
    if (d->result == Decode::NoMatch) continue;  // a sequence that is no key
    // Pastes and refused input count as well, so the idle mark changes after them too.
    ++keys_read_;
    if (d->result == Decode::Key && !refused_key(d->key)) return d->key;
    if (d->result == Decode::Paste) {
      pasted_ = keyboard_->take_paste();
      return scan::Paste;
    }
    display_->bell();  // bytes that make no character, or a refused one
    // The caller's wait has been answered by input, though not by a usable key: what else is there
    // is taken without waiting, then control goes back.
    timeout_ms = 0;
  }
  if (keyboard_->closed()) end_from_outside(SIGHUP);
  return std::nullopt;
}

Key TerminalPlatform::read_key() {
  if (auto k = std::exchange(waiting_, std::nullopt)) return *k;
  for (;;) {
    check_signals();
    // Keys already there are taken before any drawing. When the longer wait below gives no key
    // either, the loop looks at the signals and draws again.
    if (auto k = next_key(0)) return *k;
    present();
    mark_idle();
    if (auto k = next_key(-1)) return *k;
  }
}

bool TerminalPlatform::poll_key() {
  if (waiting_) return true;
  check_signals();
  waiting_ = next_key(0);
  if (waiting_) return true;
  present();
  mark_idle();
  return false;
}

void TerminalPlatform::pause_for_key(int max_ms) {
  // Another read would overwrite the parked key and lose it.
  if (waiting_) return;
  check_signals();
  waiting_ = next_key(max_ms);
}

void TerminalPlatform::wait_ticks(int ticks) {
  using Clock = std::chrono::steady_clock;
  present();
  // 91 ticks make 5 seconds.
  auto deadline = Clock::now() + std::chrono::duration<double>(ticks / TicksPerSecond);
  for (;;) {
    // Worked out anew each round, so a signal that wakes the poll does not lengthen the wait.
    // Rounding up keeps a rest of 0.4 ms from becoming a poll of 0, which would spin.
    auto left = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
    if (left <= 0) return;
    pollfd wake{terminal_signals::wake_fd(), POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(std::ceil(left))) > 0) {
      check_signals();
      present();  // a resize redraws at once
    }
  }
}

DateTime TerminalPlatform::now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0: 95 and 0 give January 1995.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

// The terminal has one sound: the bell, for as long as the tone would last.
void TerminalPlatform::tone(int, int ticks) {
  bell();
  wait_ticks(ticks);
}

void TerminalPlatform::bell() {
  display_->bell();
}

}  // namespace quillora
