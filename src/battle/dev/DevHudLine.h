#pragma once
// DevHudLine: the battle screen's stand-in HUD, one line of logs, gold, level and the hero's hit
// points, redrawn when a value changes. The battle HUD replaces it. Under a trace it also writes
// the hero's position twice per second, so a run steered from outside shows the hero moving.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {
class Hero;
}

namespace game::dev {

class DevHudLine : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  /// The line at the top of parent, under the wave bar.
  static DevHudLine& build(engine::RectTransform& parent);

 protected:
  void update() override;

 private:
  static constexpr double tracePeriod = 0.5;
  void traceHero(const Hero* hero);
  std::string shown_;
  double nextTrace_ = 0;
};

}  // namespace game::dev
