/*
 * Keeps one node of an ability tree in step with ResearchRitualData and its neighbours. A node is
 * upgradable while it is locked and either lies on ring 0 or has an unlocked neighbour. An unlock
 * therefore has to be followed by updateUi() on the node and on those around it, which both
 * initUi() and learnAbility() do.
 */
#include "lobby/AbilityHolder.h"

#include "data/ResearchRitualData.h"
#include "engine/core/Log.h"
#include "engine/io/Template.h"
#include "lobby/ILvResearchAbility.h"
#include "lobby/UiListItemAbility.h"

namespace game {

namespace {
UiListItemAbility* listOf(AbilityHolder& node) {
  if (auto* list = node.object().getComponentInParent<UiListItemAbility>(engine::Search::IncludeInactive)) return list;
  return UiListItemAbility::existing();
}
}  // namespace

void AbilityHolder::initUi() {
  isUnlocked = ResearchRitualData::isAbilityUnlocked(abilityId);
  if (!item) {
    UiListItemAbility* list = listOf(*this);
    if (list && list->itemTemplate) item = engine::instantiate(list->itemTemplate, &transform());
    if (!item) engine::log::warning("AbilityHolder " + std::to_string(abilityId) + ": no item template; the node shows nothing");
  }
  updateUi();
  // Neighbours may have been worked out before this flag was read, so they are updated again;
  // initUi() can then run on the nodes in any order.
  if (isUnlocked)
    for (const auto& around : listAroundHolder)
      if (AbilityHolder* n = around.get()) n->updateUi();
}

void AbilityHolder::updateUi() {
  bool nextToLearned = ringIndex == 0;
  for (const auto& around : listAroundHolder)
    if (const AbilityHolder* n = around.get(); n && n->isUnlocked) nextToLearned = true;
  isUpgradable = !isUnlocked && nextToLearned;
  if (ILvResearchAbility* view = item.get()) view->setData(*this);
}

void AbilityHolder::learnAbility() {
  ResearchRitualData::setAbilityUnlocked(abilityId);
  // Must be set before the updates below, since the neighbours' updateUi() reads it.
  isUnlocked = true;
  updateUi();
  for (const auto& around : listAroundHolder)
    if (AbilityHolder* n = around.get()) n->updateUi();
}

void AbilityHolder::onClick() {
  if (UiListItemAbility* list = listOf(*this)) list->showAbilityInfo(*this);
}

}  // namespace game
