/*
 * Small helpers over the stamina store and the reward scheduler, which skip a missing text or
 * node.
 */
#include "meta/StaminaOffers.h"

#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "engine/ui/Text.h"
#include "ui/ItemNode.h"

namespace game::StaminaOffers {

void setText(const engine::Ref<engine::Text>& text, const std::string& content) {
  if (engine::Text* t = text.get()) t->setText(content);
}

bool showCountdownSide(const engine::Ref<ItemNode>& node) {
  // Read from the store before the node is touched, so the result is right even without a node.
  const bool countdown = !StaminaStore::isFullStamina();
  if (ItemNode* n = node.get()) n->setPositive(countdown);
  return countdown;
}

std::int64_t secondsToNextStep() {
  return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina, true).secondsToNext;
}

}  // namespace game::StaminaOffers
