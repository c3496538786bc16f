#pragma once
// UiLobbyListRelic: the relic page's list and its craft. Every relic of the configuration gets one
// cell, in configuration order, under the group of its grade (Common, Rare, Epic, Legendary; a
// relic of another grade is left out with one log line). A craft costs 100 diamonds or a rewarded
// ad: it draws a grade by the craft weights, a relic of that grade, grants it as one relic card and
// shows it in the craft reward popup; the cells change when that popup has closed. A scene
// singleton of the lobby.
#include <functional>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ILvLobbyRelic;
class RelicAsset;

class UiLobbyListRelic : public SingletonBehaviour<UiLobbyListRelic> {
 public:
  static constexpr int craftPriceDiamond = 100;

  engine::TemplateOf<ILvLobbyRelic> relicCellTemplate;
  engine::Ref<engine::Text> textPriceDiamond;
  engine::Ref<engine::RectTransform> mainLayout;
  engine::Ref<engine::RectTransform> layoutCommonRelic;
  engine::Ref<engine::RectTransform> layoutRareRelic;
  engine::Ref<engine::RectTransform> layoutEpicRelic;
  engine::Ref<engine::RectTransform> layoutLegendaryRelic;

  /// The cells, in the order of the configuration's relics (left-out relics have none).
  std::vector<engine::Ref<ILvLobbyRelic>> items;
  bool isBuilt = false;

  /// Builds the cells (the first call) or gives each its relic again, then lays the groups out on
  /// the next frame and writes the price line.
  void init();
  /// Pays 100 diamonds and crafts; onComplete runs when the craft's reward popup has closed. Too
  /// few diamonds: the currency's toast, no craft, onComplete never runs.
  void checkToPurchaseWithDiamond(std::function<void()> onComplete);
  void onClickButtonPurchase() { checkToPurchaseWithDiamond(nullptr); }
  /// Crafts after a rewarded ad; no ad ready: the ad helper's toast and nothing else.
  void onClickAds();
  void onClickButtonAttributes();
  /// Draws, grants and shows one relic; the reward popup's close publishes OnRelicDataChanged and
  /// then runs onComplete. Answers the relic, or null when the drawn grade has none (logged).
  const RelicAsset* performCraftRelic(std::function<void()> onComplete, bool paidWithAd = false);
  void updatePriceLine();

 private:
  engine::Routine rebuildLayoutNextFrame();
  engine::RectTransform* groupOf(const RelicAsset& relic) const;
};

}  // namespace game
