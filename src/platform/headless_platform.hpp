// The headless front end: keys only from the script, virtual time (waits
// do not sleep), sounds recorded, and the screen left for a dump.
#pragma once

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

  const std::vector<Sound>& sounds() const { return sounds_; }
  void clear_sounds() { sounds_.clear(); }
  long long ticks() const { return ticks_; }

 protected:
  KeyCode read_key() override;
  bool poll_key() override;

 private:
  bool colour_;
  DateTime start_;
  long long ticks_ = 0;
  std::vector<Sound> sounds_;
};

}  // namespace quillora
