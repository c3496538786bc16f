#pragma once
// PageResearchSubAbility: the ability tab of the research screen, a scene singleton holding the
// info panel the nodes open.
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class PanelAbilityInfo;

class PageResearchSubAbility : public SingletonBehaviour<PageResearchSubAbility> {
 public:
  engine::Ref<PanelAbilityInfo> panelAbilityInfo;
};

/// A title and a value of the research screen; no operations.
class ItemAbilityDescription : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textValue;
};

}  // namespace game
