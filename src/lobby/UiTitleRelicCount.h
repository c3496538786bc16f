#pragma once
// The relic page's title: it hears OnRelicDataChanged while enabled and shows nothing of its own.
#include "core/EventListenerExtensions.h"
#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"

namespace game {

class UiTitleRelicCount : public engine::Behaviour, public IEventListener<OnRelicDataChanged> {
 public:
  void onEvent(OnRelicDataChanged) override {}

 protected:
  void onEnable() override { startEventListener<OnRelicDataChanged>(*this); }
  void onDisable() override { stopEventListener<OnRelicDataChanged>(*this); }
};

}  // namespace game
