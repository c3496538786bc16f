#pragma once
// A declared content type.
#include <string>

#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"

namespace game {

class GemAsset {
 public:
  QualityGrade grade = QualityGrade::None;
  SpriteRef icon;
  std::string nameGem;
};

}  // namespace game
