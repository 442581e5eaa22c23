// The headless front end: keys only from the script, virtual time (waits
// do not sleep), sounds recorded, and the screen left for a dump.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace quillora {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(bool colour = true, DateTime start = DateTime{1990, 1, 1, 9, 0, 0});

  bool colour_display() const override { return colour_; }
  void wait_ticks(int ticks) override { ticks_ += ticks; }
  DateTime now() override;
  void tone(int hz, int ticks) override;
  void bell() override { sounds_.push_back(Sound{0, 0}); }

  // From now on every key asked for after the script is `k` instead of the
  // end of the run, and the words of the screen's row 22, where questions
  // are asked, are kept: how a run answers its questions unattended.
  void answer_with(Key k) { answer_ = k; }
  const std::string& last_question() const { return last_question_; }
  // From now on the run ends, once the script is used up, as a hang-up
  // ends it: each key asked for after that ends it again, and the document
  // is to be rescued.
  void end_as_hang_up() { hang_up_ = true; }

  const std::vector<Sound>& sounds() const { return sounds_; }
  void clear_sounds() { sounds_.clear(); }
  long long ticks() const { return ticks_; }

 protected:
  Key read_key() override;
  bool poll_key() override;
  // Real time passes: what is waited for is outside the program.
  void pause_for_key(int max_ms) override;

 private:
  bool colour_;
  DateTime start_;
  long long ticks_ = 0;
  std::vector<Sound> sounds_;
  std::optional<Key> answer_;
  bool hang_up_ = false;
  std::string last_question_;
};

}  // namespace quillora
