// The one door to the outside world: the screen, the keyboard, the clock
// and the speaker. A front end (terminal or headless) fills in the
// device-specific parts; keys from a key script come first in both.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/key_codes.hpp"
#include "platform/screen.hpp"

namespace quillora {

// One step of a key script: a key, or an idle moment in which the next
// test for a waiting key answers "none".
struct ScriptStep {
  bool idle = false;
  Key key;
  bool operator==(const ScriptStep&) const = default;
};

struct Sound {
  int hz = 0;  // 0: the bell
  int ticks = 0;
  bool operator==(const Sound&) const = default;
};

// What the command line asks of the display type.
enum class DisplayChoice { Auto, Mono, Colour };

// Documents hold code page 437 bytes: a character key they can't hold is
// refused with the error beep before any command sees it, whether typed or
// played from a script. So are the characters of 0xC4 and 0xF9, which mark
// hyphen and soft breaks in a document file: a word typed with one would
// read back as a break.
bool refused_key(Key k);

// NO_COLOR is set (and not empty): the user asks for no colour.
bool no_colour_set();

struct DateTime {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Thrown by a key wait when the run is over: a headless script is used up,
// or a terminating signal arrived. main() catches it.
struct RunEnded {
  int exit_status = 0;
  // Ended from outside (hang-up, interrupt, terminate, the terminal
  // gone): a changed document is to be rescued to a file.
  bool rescue = false;
};

// The key that `wait` gives, or none when the run is being ended from
// outside. A wait that holds text outside the document (a word being
// edited, a word waiting for its hyphen) ends then as its usual key would,
// so that the text is in the document the rescue writes; the ending stays
// in force, and the next wait ends the run.
template <class Wait>
std::optional<Key> key_unless_ending(Wait wait) {
  try {
    return wait();
  } catch (const RunEnded& end) {
    if (!end.rescue) throw;
    return std::nullopt;
  }
}

class Platform {
 public:
  virtual ~Platform() = default;

  Screen& screen() { return screen_; }

  // Video: the adapter type, the two text modes (setting one clears the
  // screen), the border colour.
  virtual bool colour_display() const = 0;
  int video_mode() const { return mode_; }
  void set_video_mode(int mode);
  void set_border(int colour) { screen_.border = colour; }

  // Keyboard. Keys of the script are played before the front end's own.
  Key wait_key();
  bool key_waiting();
  // The key the next wait will take, left where it is; only after
  // key_waiting() said that one is waiting.
  Key peek_key() const;
  void play_script(std::vector<ScriptStep> steps);
  // Lets up to max_ms pass, less when a key comes: how background work
  // waits for a busy device without holding up the keyboard.
  void wait_for_key(int max_ms);
  // Steps of the script not yet played.
  std::size_t script_left() const { return script_.size(); }
  // Tells the key waits that background work (a print job) still wants idle moments.
  void set_background_probe(std::function<bool()> probe) { background_ = std::move(probe); }
  // The text of the last paste key (scan::Paste), taken once.
  std::string take_paste() { return std::exchange(pasted_, std::string()); }

  // Shows the screen as it stands now, before a long piece of work that
  // reads no key (the terminal is otherwise drawn when a key is awaited).
  virtual void show_now() {}

  // Clock and speaker.
  virtual void wait_ticks(int ticks) = 0;
  virtual DateTime now() = 0;
  virtual void tone(int hz, int ticks) = 0;
  virtual void bell() = 0;

 protected:
  // The front end's own keyboard, after the script is used up.
  virtual Key read_key() = 0;
  virtual bool poll_key() = 0;
  // The front end's own key that poll_key found waiting.
  virtual Key waiting_key() const { return Key(); }
  // Waits up to max_ms for a key of the front end's own.
  virtual void pause_for_key(int max_ms) = 0;
  bool background_busy() const { return background_ && background_(); }
  bool script_empty() const { return script_.empty(); }

  Screen screen_;
  std::string pasted_;

 private:
  // Refused keys at the head of the script: each gets the error beep.
  void drop_refused_keys();

  int mode_ = 3;
  std::deque<ScriptStep> script_;
  std::function<bool()> background_;
};

}  // namespace quillora
