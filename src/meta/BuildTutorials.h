#pragma once
// The build page's two tutorial steps: the first ten-draw and its equip-all. MetaTutorialCraftBuilding
// shows the first when the lobby pages to the build page; each director, when its step 0 hides,
// presses the page's button for the player (through the normal rules).
#include <string_view>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "meta/TutorialDirector.h"

namespace game {

/// A lobby scene component: on LobbyPageChangedEvent to the build page it shows the CraftBuilding step
/// once, 0.2 s later.
class MetaTutorialCraftBuilding : public engine::Behaviour, public IEventListener<LobbyPageChangedEvent> {
 public:
  static constexpr int buildPageIndex = 3;
  static constexpr float showDelay = 0.2f;
  void onEvent(LobbyPageChangedEvent event) override;

 protected:
  void onEnable() override;
  void onDisable() override;
};

/// Step 0 hidden: the build page's ten-draw.
class TutorialCraftBuilding : public TutorialDirector {
 protected:
  void onStepHidden(int index) override;
};

/// Step 0 hidden: equip all on the open exchange list.
class TutorialApplyCrafting : public TutorialDirector {
 protected:
  void onStepHidden(int index) override;
};

namespace BuildTutorials {
/// Registers both steps' templates: one step panel with a line of text and a skip button.
void registerTemplates();
}  // namespace BuildTutorials

}  // namespace game
