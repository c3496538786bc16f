#pragma once
// PageResearch: the research screen, a lobby page view that is not one of the pager's pages. The
// hero page shows it over the pager. Two tabs: the ability rings and a second group of objects.
#include <vector>

#include "engine/core/Ref.h"
#include "ui/LobbyPageView.h"

namespace game {

class UiButtonTab;

class PageResearch : public LobbyPageView {
 public:
  engine::Ref<UiButtonTab> uiTab;
  std::vector<engine::Ref<engine::SceneObject>> listGroupAbility;
  std::vector<engine::Ref<engine::SceneObject>> listGroupPandora;

  /// The lobby's research screen; null when none is built or it is destroyed.
  static PageResearch* current();
  /// Made the lobby's research screen by its builder (before it first wakes).
  static void setCurrent(PageResearch& page);
  /// Tab 0 shows the ability groups, tab 1 the other groups.
  void onTabChanged();

 protected:
  void start() override;
};

/// PageTalent: the talent screen, a lobby page view with no operations of its own; not one of
/// the pager's pages. The hero page shows it over the pager.
class PageTalent : public LobbyPageView {
 public:
  static PageTalent* current();
  static void setCurrent(PageTalent& page);
};

}  // namespace game
