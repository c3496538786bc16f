#pragma once
// The build page (page 3 of the lobby): a card per building type with its level and grade, the
// single draw (1 hammer, paid after the swing once its popup is open) and the ten-draw (10 hammers,
// paid before the swing), the drop-rate button and the ground preview. Out of hammers, a draw opens
// the daily hammer treasure popup.
#include <vector>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LobbyPageView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildingAsset;
class Hammer;
class ItemNode;
class UiResourceHammer;

/// One building card.
class ILvBuild : public engine::Behaviour {
 public:
  engine::Ref<ItemNode> nodeActive;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> shadowIcon;
  engine::Ref<engine::Text> textLevel;
  /// The building's name on the card, until the icon has art.
  engine::Ref<engine::Text> textName;
  bool isUnlocked = false;
  const BuildingAsset* buildingAsset = nullptr;

  void setData(const BuildingAsset& asset);
  /// Owned: the info popup by the card; locked: a toast naming the stage that unlocks the type.
  void onClick();

  static ILvBuild& build(engine::Transform& parent, const char* name);
};

/// Fills a card strip with one card per building asset but the last.
void fillBuildingCards(const std::vector<engine::Ref<ILvBuild>>& cards);

/// A second card strip, filled by the page's rule when it first starts.
class UiListBuildingCard : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ILvBuild>> listBuldingCard;

 protected:
  void start() override { fillBuildingCards(listBuldingCard); }
};

class PageBuild : public LobbyPageView, public IEventListener<OnEquippedBuilding>, public IEventListener<OnUpdateHammer> {
 public:
  static constexpr int singleDrawCost = 1;
  static constexpr int tenDrawCount = 10;
  /// Cards the page holds: one per shipped building asset but the last.
  static constexpr int cardCount = 8;

  /// The page, set when it first starts.
  static engine::Ref<PageBuild> instance();

  engine::Ref<UiResourceHammer> uiResourceHammer;
  std::vector<engine::Ref<ILvBuild>> listBuldingCard;
  engine::Ref<engine::SceneObject> buttonBuild_X10;
  engine::Ref<Hammer> hammer;
  bool isBuilding = false;

  void updateListBuidlingCard();
  void onClick_Build();
  void onClick_Buildx10();
  void onClickRateExplanation();
  void updateUIStepUpgrade() {}

  void onEvent(OnEquippedBuilding) override { updateListBuidlingCard(); }
  void onEvent(OnUpdateHammer) override {}

  /// A standalone page under parent: cards, buttons, hammer and ground preview.
  static PageBuild& build(engine::Transform& parent);
  /// Builds the page's views under the page's own object (the lobby's page slot).
  static void buildInto(PageBuild& page);

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void startSwing(bool ten);
  void onSingleBuildSwung();
  void onTenBuildSwung();
};

}  // namespace game
