#pragma once
// PopupOpenChest: plays the opening of a chest and hands its contents to the reward list: the
// chest package's own items, hero fragments drawn by the chest's grade weights (5 draws a normal
// chest, 10 any other), one relic for the relic package, and any extra items of the opener.
//
// The contents are drawn, granted and saved when the opening starts (one frame after setData, so
// extra items set in the same frame are in); the 2.2 s opening only shows them, and the reward
// list it opens at the end grants nothing. A process killed during the opening keeps the chest.
// The back key does nothing here.
#include <vector>

#include "core/WeightedRandomizer.h"
#include "data/config/PackageItem.h"
#include "data/config/PackageType.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace game {

class ItemNode3;

class PopupOpenChest : public Popup {
 public:
  /// The chest shakes this long, then bursts; the popup closes explosionSeconds later.
  static constexpr float openingSeconds = 2.f;
  static constexpr float explosionSeconds = 0.2f;
  static constexpr int normalChestDraws = 5;
  static constexpr int otherChestDraws = 10;

  /// First state: the normal chest; second: the special chest.
  engine::Ref<ItemNode3> nodeChestModel;
  engine::Ref<engine::SceneObject> fxExplosion;
  engine::Ref<engine::SceneObject> chest;

  /// Keeps the chest and its count and picks the model and grade weights (normal or special;
  /// another type sets neither), then starts the opening.
  void setData(PackageType packageType, int count);
  void setAdditionalItem(std::vector<PackageItem> listAdditionalItem);
  /// Not handled: the back key cannot interrupt the opening.
  bool onBackPress() override { return false; }

  PackageType packageType() const { return packageType_; }
  int count() const { return count_; }
  /// What the current opening drew and granted (empty until it has started).
  const std::vector<PackageItem>& contents() const { return contents_; }

  /// The contents of count chests of a package type: its items count times over, then hero
  /// fragments drawn with the grades (none without), or one relic for the relic package, then the
  /// extra items.
  static std::vector<PackageItem> buildContents(PackageType packageType, int count,
                                                const WeightedRandomizer<QualityGrade>* grades,
                                                const std::vector<PackageItem>& additional);

  static void buildTemplate(PopupOpenChest& popup);

 private:
  engine::Routine openingRoutine();

  PackageType packageType_ = PackageType::NormalChest;
  int count_ = 0;
  const WeightedRandomizer<QualityGrade>* grades_ = nullptr;
  std::vector<PackageItem> listAdditionalItem_;
  std::vector<PackageItem> contents_;
  engine::RoutineHandle opening_;
};

}  // namespace game
