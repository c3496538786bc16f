#pragma once
// The recoverers of the three dungeon tickets, and the kept object that holds them.
#include "data/DungeonTickets.h"
#include "data/MetaRecoverResourceOverTime.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class MetaRecoverGoldDungeonTicket : public MetaRecoverResourceOverTime<GoldDungeonTicketResource> {
 protected:
  GoldDungeonTicketResource& getResource() override { return GoldDungeonTicketResource::instance(); }
};

class MetaRecoverDiamondDungeonTicket : public MetaRecoverResourceOverTime<DiamondDungeonTicketResource> {
 protected:
  DiamondDungeonTicketResource& getResource() override { return DiamondDungeonTicketResource::instance(); }
};

class MetaRecoverEternalDungeonTicket : public MetaRecoverResourceOverTime<TimeDungeonTicketResource> {
 protected:
  TimeDungeonTicketResource& getResource() override { return TimeDungeonTicketResource::instance(); }
};

/// One object kept across scenes with the three recoverers and the stamina's (MetaStaminaRecover).
/// The first scene's builder makes it, so the focus notice of frame 1 and every later focus or
/// resume notice reach them on every screen.
engine::Ref<engine::SceneObject> createTicketRecoverers();

}  // namespace game
