#include "platform/headless_platform.hpp"

#include <ctime>

namespace quillora {

HeadlessPlatform::HeadlessPlatform(bool colour, DateTime start) : colour_(colour), start_(start) {}

DateTime HeadlessPlatform::now() {
  std::tm t{};
  t.tm_year = start_.year - 1900;
  t.tm_mon = start_.month - 1;
  t.tm_mday = start_.day;
  t.tm_hour = start_.hour;
  t.tm_min = start_.minute;
  t.tm_sec = start_.second + static_cast<int>(ticks_ * 10 / 182);  // 18.2 ticks a second
  timegm(&t);                                                       // normalises the fields
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

void HeadlessPlatform::tone(int hz, int ticks) {
  sounds_.push_back(Sound{hz, ticks});
  ticks_ += ticks;
}

KeyCode HeadlessPlatform::read_key() { throw RunEnded{0}; }

bool HeadlessPlatform::poll_key() {
  if (background_busy()) return false;
  throw RunEnded{0};
}

}  // namespace quillora
