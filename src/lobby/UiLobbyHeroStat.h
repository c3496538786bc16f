#pragma once
// The stat panel of the selected-hero widget: shows a simulated level; nothing calls it yet.
#include "data/config/QualityGrade.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UiLobbyHeroStat : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel;

  void simulate(QualityGrade grade, int level);
};

}  // namespace game
