// The terminal front end: the screen drawn with ncursesw, keys decoded from
// the terminal's byte sequences, real time and the terminal bell.
#pragma once

#include "platform/platform.hpp"

namespace quillora {

class TerminalPlatform : public Platform {
 public:
  explicit TerminalPlatform(DisplayChoice choice);
  ~TerminalPlatform() override;

  // Take over the terminal; throws std::runtime_error when it can't.
  void start();
  // Give the terminal back exactly as it was found.
  void stop();

  bool colour_display() const override;
  void wait_ticks(int ticks) override;
  DateTime now() override;
  void tone(int hz, int ticks) override;
  void bell() override;

 protected:
  KeyCode read_key() override;
  bool poll_key() override;

 private:
  DisplayChoice choice_;
  bool colour_ = true;
  bool started_ = false;
};

}  // namespace quillora
