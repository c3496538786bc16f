#pragma once
// The hero page's hero list: one lobby hero item per configured hero, in configuration order,
// built on its first frame (and again by init). Each item redraws itself on hero events.
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "lobby/PageHeroSubLayout.h"

namespace game {

class ILvBattleDeckHero;
class ILvLobbyHero;

class PageHeroSubHero : public PageHeroSubLayout, public IEventListener<OnHeroReplacedEvent> {
 public:
  engine::TemplateOf<ILvLobbyHero> itemTemplate;
  engine::Ref<engine::Transform> layoutListHero;
  /// Not used.
  engine::Ref<engine::SceneObject> uiFormationTab;
  std::vector<engine::Ref<ILvBattleDeckHero>> listBattleDeck;

  static PageHeroSubHero* instance();
  void init() { buildHeroList(); }
  void onEvent(OnHeroReplacedEvent) override {}
  const std::vector<engine::Ref<ILvLobbyHero>>& listHeroItem() const { return listHeroItem_; }

 protected:
  void awake() override;
  void start() override { buildHeroList(); }
  void onEnable() override;
  void onDisable() override;

 private:
  void buildHeroList();
  void refreshBattleDeck() {}
  std::vector<engine::Ref<ILvLobbyHero>> listHeroItem_;
};

}  // namespace game
