/*
 * Serves keys from script_ first and turns to the derived platform's read_key(), poll_key() or
 * waiting_key() only when it is empty. Refused keys at the front are dropped with a bell before a
 * key is taken or tested for.
 */
#include "platform/platform.hpp"

#include <cstdlib>

namespace quillora {
bool refused_key(Key k) {
  // Tested first, because cp437_code() gives nothing for an extended key, which would then count
  // as refused.
  if (k.is_extended()) return false;
  std::optional<std::uint8_t> byte = cp437_code(k);
  return !byte || *byte == 0xc4 || *byte == 0xf9;
}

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

void Platform::drop_refused_keys() {
  while (!script_.empty() && !script_.front().idle && refused_key(script_.front().key)) {
    script_.pop_front();
    bell();
  }
}

Key Platform::wait_key() {
  for (;;) {
    drop_refused_keys();
    if (script_.empty()) return read_key();
    ScriptStep step = script_.front();
    script_.pop_front();
    // An idle step only matters to a test for a waiting key; a plain wait
    // passes over it.
    if (!step.idle) return step.key;
  }
}

void Platform::wait_for_key(int max_ms) {
  if (script_.empty()) pause_for_key(max_ms);
}

bool Platform::key_waiting() {
  drop_refused_keys();
  if (script_.empty()) return poll_key();
  // An idle step answers one test with "no key" and is used up by it.
  if (script_.front().idle) {
    script_.pop_front();
    return false;
  }
  return true;
}

// Drops nothing itself, so a scripted front is sure to be a real key only after key_waiting() has
// returned true.
Key Platform::peek_key() const {
  return script_.empty() ? waiting_key() : script_.front().key;
}

}  // namespace quillora
