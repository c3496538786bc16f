/*
 * Numbers the ability nodes by their place in the list, has them build their items, and passes a
 * chosen node on to the research page's info panel.
 */
#include "lobby/UiListItemAbility.h"

#include "engine/core/Log.h"
#include "lobby/ILvResearchAbility.h"
#include "lobby/PanelAbilityInfo.h"
#include "lobby/PageResearchSubAbility.h"

namespace game {

void UiListItemAbility::initHolders() {
  for (std::size_t k = 0; k < listHolder.size(); ++k)
    if (AbilityHolder* node = listHolder[k].get()) node->abilityId = static_cast<std::int32_t>(k);
  // A second pass, so every node already has its id when the first initUi() runs. An empty entry
  // is skipped but still uses up its number.
  for (const auto& node : listHolder)
    if (AbilityHolder* n = node.get()) n->initUi();
}

void UiListItemAbility::showAbilityInfo(AbilityHolder& holder) {
  PageResearchSubAbility* sub = PageResearchSubAbility::existing();
  PanelAbilityInfo* panel = sub ? sub->panelAbilityInfo.get() : nullptr;
  if (!panel) {
    engine::log::warning("UiListItemAbility: no ability info panel; node " + std::to_string(holder.abilityId) + " shows nothing");
    return;
  }
  panel->show(holder);
}

}  // namespace game
