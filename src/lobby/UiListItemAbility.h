#pragma once
// UiListItemAbility: the research screen's ability rings, a scene singleton. listHolder holds its
// nodes in a fixed order; a node's place in it is its ability id, the key of its saved flag, so
// the order is part of the saved data. On its first frame it numbers its nodes and builds their
// items, in list order.
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "lobby/AbilityHolder.h"

namespace game {

class ILvResearchAbility;

class UiListItemAbility : public SingletonBehaviour<UiListItemAbility> {
 public:
  /// The item every node makes under itself.
  engine::TemplateOf<ILvResearchAbility> itemTemplate;
  std::vector<engine::Ref<AbilityHolder>> listHolder;

  /// Node k gets ability id k, then every node builds its item, in list order.
  void initHolders();
  /// Opens the info panel of the research screen for the node.
  void showAbilityInfo(AbilityHolder& holder);

 protected:
  void start() override { initHolders(); }
};

}  // namespace game
