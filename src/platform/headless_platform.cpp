/*
 * Runs without a terminal: the clock is start_ plus a tick count that waits and tones advance, and
 * once the script is used up a request for a key gets the fixed answer or ends the run with
 * RunEnded.
 */
#include "platform/headless_platform.hpp"

#include <chrono>
#include <ctime>
#include <thread>

namespace quillora {

HeadlessPlatform::HeadlessPlatform(bool colour, DateTime start) : colour_(colour), start_(start) {}

DateTime HeadlessPlatform::now() {
  std::tm t{};
  t.tm_year = start_.year - 1900;
  t.tm_mon = start_.month - 1;
  t.tm_mday = start_.day;
  t.tm_hour = start_.hour;
  t.tm_min = start_.minute;
  // Integer arithmetic keeps whole seconds: 1820 ticks give 100, which timegm carries over, so a
  // 9:00:00 start reads 9:01:40.
  t.tm_sec = start_.second + static_cast<int>(ticks_ * 10 / 182);  // 18.2 ticks a second
  timegm(&t);                                                      // normalises the fields
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

void HeadlessPlatform::tone(int hz, int ticks) {
  sounds_.push_back(Sound{hz, ticks});
  ticks_ += ticks;
}

Key HeadlessPlatform::read_key() {
  if (!answer_) throw RunEnded{0, hang_up_};
  constexpr int QuestionRow = 22;
  std::string words;
  for (int col = 0; col < Screen::Cols; ++col)
    words += static_cast<char>(screen_.at(QuestionRow, col).ch);
  std::size_t first = words.find_first_not_of(" \xBA");  // blanks and the frame
  std::size_t last = words.find_last_not_of(" \xBA");
  last_question_ =
      first == std::string::npos ? std::string() : words.substr(first, last - first + 1);
  return *answer_;
}

bool HeadlessPlatform::poll_key() {
  // An answer that is set does not count here: a poll after the script ends the run unless
  // background work is still going on.
  if (background_busy()) return false;
  throw RunEnded{0, hang_up_};
}

void HeadlessPlatform::pause_for_key(int max_ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(max_ms));
}

}  // namespace quillora
