#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/Answer.h"
#include "data/config/DeBuff.h"
#include "data/config/ResourceRef.h"

namespace game {

class QuizAsset {
 public:
  SpriteRef icon;
  std::string displayname;
  std::string intro;
  std::string question;
  /// In display order.
  std::vector<Answer> listAnswer;
  /// Index into listAnswer.
  std::int32_t correctAnswerIndex = 0;
  /// Added to the battle ledger by the quiz.
  std::vector<DeBuff> listDebuff;
};

}  // namespace game
