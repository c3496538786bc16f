/*
 * Fills the details panel from one node and carries out the learning of it. show has to come
 * first, since it stores the node that the learn button acts on. The prices depend on the node's
 * ring and are looked up again at the tap, not taken from the texts.
 */
#include "lobby/PanelAbilityInfo.h"

#include <string>

#include "data/BuffTextFormatter.h"
#include "data/Currencies.h"
#include "data/ResearchRitualData.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "lobby/AbilityHolder.h"
#include "lobby/Texts.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
void traceLearn(const AbilityHolder& node, bool paid) {
  engine::trace::emit(Texts::traceResearchLearn, {{"node", node.abilityId}, {"ring", node.ringIndex}, {"paid", paid}});
}
}  // namespace

void PanelAbilityInfo::show(AbilityHolder& abilityHolder) {
  holder = engine::Ref<AbilityHolder>(abilityHolder);
  object().setActive(true);
  if (ButtonText* learn = buttonLearn.get()) learn->setActive(abilityHolder.isUpgradable);
  if (engine::Text* t = textEffect.get()) t->setText(BuffTextFormatter::getStringBuffEffect(abilityHolder.buffFormation, {}));
  if (engine::Text* t = textAbilityPointPrice.get())
    t->setText(std::to_string(ResearchRitualData::getAbilityPointPrice(abilityHolder.ringIndex)));
  if (engine::Text* t = textGoldPrice.get())
    t->setText(std::to_string(ResearchRitualData::getAbilityGoldPrice(abilityHolder.ringIndex)));
}

void PanelAbilityInfo::hide() { object().setActive(false); }

void PanelAbilityInfo::onClickButtonLearn() {
  // Null before the first show or once the node is destroyed; the tap then leaves no trace either.
  AbilityHolder* node = holder.get();
  if (!node) return;
  if (node->isUnlocked) {
    // The panel is not refreshed by learning, so its button can still be tapped: a second tap
    // must not pay for the same node again.
    engine::log::info("PanelAbilityInfo: node " + std::to_string(node->abilityId) + " is already learned");
    traceLearn(*node, false);
    return;
  }
  const int points = ResearchRitualData::getAbilityPointPrice(node->ringIndex);
  const int coins = ResearchRitualData::getAbilityGoldPrice(node->ringIndex);
  // Both balances are tested before either is touched, so one being short never leaves the other
  // spent: at prices of 3 and 500, holding 3 beans and 499 coins takes nothing.
  if (RedBeanResource::value() >= points && CoinResource::value() >= coins) {
    RedBeanResource::tryToConsume(points);
    CoinResource::tryToConsume(coins);
    node->learnAbility();
    traceLearn(*node, true);
    return;
  }
  // Without a canvas the toast is skipped, but the refusal is still traced.
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(Texts::researchLearnShort, 1.5f);
  traceLearn(*node, false);
}

}  // namespace game
