#pragma once
// AbilityHolder: one node of the research screen's ability rings. It grants its buff once learned;
// it can be learned while it is not yet learned and a neighbour is learned, or, for a node of
// ring 0 (where the graph starts), at any time. Its place in the ability list is its ability id,
// the key of its saved learned flag, which the node reads back when it builds its item.
#include <cstdint>
#include <vector>

#include "data/config/BuffFormation.h"
#include "data/config/ResourceRef.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ILvResearchAbility;

class AbilityHolder : public engine::Behaviour {
 public:
  BuffFormation buffFormation;
  /// The node's ring; sets its prices.
  std::int32_t ringIndex = 0;
  std::vector<engine::Ref<AbilityHolder>> listAroundHolder;
  /// The icon its item shows.
  SpriteRef icon;
  bool isUnlocked = false;
  bool isUpgradable = false;
  /// The node's place in the ability list.
  std::int32_t abilityId = 0;
  /// The item made on the node by initUi.
  engine::Ref<ILvResearchAbility> item;

  /// Sets the id; nothing calls it (the list numbers its nodes).
  void initData(int id) { abilityId = id; }
  /// Reads the saved learned flag, makes the item from the list's template under this node and
  /// refreshes it; a node found learned also refreshes its neighbours.
  void initUi();
  /// Upgradable: not learned, and on ring 0 or next to a learned node; then the item redraws.
  void updateUi();
  /// Saves the flag, marks the node learned and refreshes it and its neighbours.
  void learnAbility();
  /// Shows the node's details in the info panel.
  void onClick();
};

}  // namespace game
