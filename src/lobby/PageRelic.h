#pragma once
// Page 4 of the lobby: the relics by grade with the craft, the equipped-relic slots and the
// (unreached) selected-relic panel. Its start-up sets the relic list up before the page's own.
#include "engine/core/Ref.h"
#include "ui/LobbyPageView.h"

namespace engine {
class Transform;
}

namespace game {

class UiLobbyListRelic;

class PageRelic : public LobbyPageView {
 public:
  engine::Ref<UiLobbyListRelic> layoutRelic;

  engine::Routine init(int pageIndex, TzCallback<bool, int> stageToUnlockGetter) override;

  /// The page's views under the page's own object (the lobby's page slot).
  static void buildInto(PageRelic& page);
  /// A standalone page under parent, live when this returns (tests).
  static PageRelic& build(engine::Transform& parent);
  /// The cell template (Lobby/ILvLobbyRelic) and the relic popups' templates.
  static void registerTemplates();
};

}  // namespace game
