/*
 * Switches the battle's time scale. The factor itself lives in BattleSession: the button reads it
 * there and writes it through MetaGameSpeed, then updates its own node.
 */
#include "battle/hud/MetaGameSpeed.h"

#include <string>

#include "battle/BattleSession.h"
#include "battle/hud/Texts.h"
#include "engine/core/Trace.h"
#include "ui/ItemNode.h"

namespace game {

void MetaGameSpeed::setGameSpeed(float speed) { BattleSession::setTimeScale(speed); }

void UiButtonSpeedBoost::onClick() {
  // The match is exact, so a factor such as 0.5 goes to 1, not to 2.
  const float speed = BattleSession::timeScale() == 1.f ? MetaGameSpeed::QUICK_SPEED : 1.f;
  MetaGameSpeed::instance()->setGameSpeed(speed);
  ItemNodeText* node = nodeSpeed.get();
  if (node) {
    node->toggle();
    node->setTextPositive(std::string(Texts::hudSpeedPrefix) + std::to_string(static_cast<int>(speed)));
    if (speed == MetaGameSpeed::QUICK_SPEED)
      node->setTextNegative(std::string(Texts::hudSpeedFast));
    else
      node->setTextPositive(std::string(Texts::hudSpeedNormal));
  }
  // Without a node, positive is traced as false.
  engine::trace::emit(Texts::traceHudSpeed, {{"factor", speed}, {"positive", node && node->isPositive()}});
}

}  // namespace game
