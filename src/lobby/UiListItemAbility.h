#pragma once
// UiListItemAbility: the research screen's ability list, a scene singleton. listHolder holds its
// nodes in order; a node's place in it is its ability id.
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "lobby/AbilityHolder.h"

namespace game {

class UiListItemAbility : public SingletonBehaviour<UiListItemAbility> {
 public:
  std::vector<engine::Ref<AbilityHolder>> listHolder;
};

}  // namespace game
