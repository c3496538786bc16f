#pragma once
// One answer of a quiz and the feedback shown after it.
#include <cstdint>
#include <string>

namespace game {

struct Answer {
  std::int32_t index = 0;
  std::string textAnswer;
  std::string textFeedBack;
};

}  // namespace game
