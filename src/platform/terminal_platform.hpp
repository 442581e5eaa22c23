// The terminal front end: the screen drawn with ncursesw, keys decoded from
// the terminal's byte sequences, real time and the terminal bell.
#pragma once

#include <memory>
#include <optional>

#include "platform/platform.hpp"

namespace quillora {

class CursesDisplay;
class KeyReader;

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(DisplayChoice choice);
  ~TerminalPlatform() override;

  // Take over the terminal; throws std::runtime_error when it can't
  // (standard input or output is no terminal, or its type is unknown).
  void start();
  // Give the terminal back exactly as it was found.
  void stop();

  bool colour_display() const override;
  void wait_ticks(int ticks) override;
  DateTime now() override;
  void tone(int hz, int ticks) override;
  void bell() override;
  void show_now() override { present(); }

 protected:
  Key read_key() override;
  bool poll_key() override;
  Key waiting_key() const override { return waiting_.value_or(Key()); }
  void pause_for_key(int max_ms) override;

 private:
  // A key from the terminal; refused characters beep and are dropped.
  std::optional<Key> next_key(int timeout_ms);
  // Throws RunEnded for a hang-up, interrupt or terminate signal; notes a resize.
  void check_signals();
  // Ends the run with the status of `sig` and the document to be rescued;
  // further ending signals are held off until the program exits.
  [[noreturn]] void end_from_outside(int sig);
  void present();
  // With QUILLORA_IDLE_MARK set: the title "idle-N", N the keys read so far,
  // once the screen is drawn and no key is waiting.
  void mark_idle();

  DisplayChoice choice_;
  bool colour_ = true;
  bool started_ = false;
  std::unique_ptr<CursesDisplay> display_;
  std::unique_ptr<KeyReader> keyboard_;
  std::optional<Key> waiting_;  // a key that a test for a waiting key found
  long keys_read_ = 0;
  bool idle_marks_ = false;
  bool drawn_since_mark_ = true;
  long marked_keys_ = -1;
};

}  // namespace quillora
