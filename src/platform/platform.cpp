#include "platform/platform.hpp"

#include <cstdlib>

namespace quillora {

bool no_colour_set() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != 0;
}

void Platform::set_video_mode(int mode) {
  mode_ = mode;
  screen_.clear(0x07);
  screen_.cursor = HardwareCursor{};
}

void Platform::play_script(std::vector<ScriptStep> steps) {
  script_.insert(script_.end(), steps.begin(), steps.end());
}

KeyCode Platform::wait_key() {
  // An idle step only matters to a test for a waiting key; a plain wait
  // passes over it.
  while (!script_.empty() && script_.front().idle) script_.pop_front();
  if (script_.empty()) return read_key();
  KeyCode k = script_.front().key;
  script_.pop_front();
  return k;
}

void Platform::wait_for_key(int max_ms) {
  if (script_.empty()) pause_for_key(max_ms);
}

bool Platform::key_waiting() {
  if (script_.empty()) return poll_key();
  if (script_.front().idle) {
    script_.pop_front();
    return false;
  }
  return true;
}

}  // namespace quillora
