/*
 * Builds the object that carries the ticket and stamina recoverers, and logs the warning for a
 * recoverer without a scheduler row. A repeated call returns the object on which the gold ticket's
 * recoverer already sits.
 */
#include "data/MetaRecoverDungeonTickets.h"

#include <string>

#include "core/CommonUtils.h"
#include "data/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "meta/MetaStaminaRecover.h"

namespace game {

namespace detail {
void reportMissingRecoveryRow(std::string_view recoverer, TimedRewardId row) {
  engine::log::warning(CommonUtils::FormatString(Texts::recoverRowMissingFormat, recoverer, row));
}
}  // namespace detail

engine::Ref<engine::SceneObject> createTicketRecoverers() {
  // The first scene may be built again: the kept object stays the one.
  if (auto* existing = MetaRecoverGoldDungeonTicket::existing())
    return engine::Ref<engine::SceneObject>(existing->object());
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::create(std::string(Texts::ticketRecoverersName));
  engine::keepAcrossScenes(*holder);
  // This component is the one the check above looks for, so it stands for the whole set.
  holder->addComponent<MetaRecoverGoldDungeonTicket>();
  holder->addComponent<MetaRecoverDiamondDungeonTicket>();
  holder->addComponent<MetaRecoverEternalDungeonTicket>();
  MetaStaminaRecover::attachTo(*holder);
  return holder;
}

}  // namespace game
