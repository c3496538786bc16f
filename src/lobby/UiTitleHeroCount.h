#pragma once
// The owned-count title: "Heroes owned/configured", redrawn when enabled and on every
// OnHeroDataChanged while enabled.
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UiTitleHeroCount : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
 public:
  engine::Ref<engine::Text> textTitle;

  void updateUi();
  void onEvent(OnHeroDataChanged) override { updateUi(); }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
