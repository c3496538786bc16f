#pragma once
// The resurrection offers of a fall, opened by the battle controller (game speed 0, paused by
// Revive): the hero's, whose revive button shows while the hero has not been revived in this
// battle, and the home's, always with its revive. Revive asks for a rewarded ad and, when it pays,
// hands over to the controller's countdown and closes; give-up closes and then ends the battle as
// a loss. Each acts once per showing; the back key does nothing. The hero's popup also holds the
// mercenary revive shell, which nothing opens.
#include <memory>

#include "data/config/AssetRef.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/PopupAssetReceiver.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BuildingAsset;
class HeroAsset;
class HeroStatus;

class PopupResurrectionHero : public Popup, public PopupAssetReceiver<HeroAsset> {
 public:
  using Popup::Close;

  /// Parent of the hero's model.
  engine::Ref<engine::Transform> heroContainer;
  /// The revive button's object (spelled as the template names it).
  engine::Ref<engine::SceneObject> butttonRevive;

  void setAsset(AssetRef<HeroAsset> asset) override { setData(asset); }
  /// The revive button while PlayerMain::reviveCount is 0; the hero's model under heroContainer.
  void setData(const AssetRef<HeroAsset>& heroAsset);
  void onClickResurrection();
  void onClickGiveUp();
  bool onBackPress() override { return false; }

  static void buildTemplate(PopupResurrectionHero& popup);

 private:
  void onReviveGranted();
  engine::Ref<engine::SceneObject> model_;
};

class PopupResurrectionHome : public Popup, public PopupAssetReceiver<BuildingAsset> {
 public:
  using Popup::Close;

  engine::Ref<engine::Image> homeResurrection;

  void setAsset(AssetRef<BuildingAsset> asset) override { setData(asset); }
  /// The home's icon for its saved grade.
  void setData(const AssetRef<BuildingAsset>& buildingAsset);
  void onClickResurrection();
  void onClickGiveUp();
  bool onBackPress() override { return false; }

  static void buildTemplate(PopupResurrectionHome& popup);

 private:
  void onHomeReviveGranted();
};

/// The mercenary revive screen: a shell that nothing opens. Its setData does nothing and its Close
/// does nothing, as the screen was left.
class PopupMecenaryRevival : public Popup {
 public:
  engine::Ref<engine::Transform> layoutSpawn;
  engine::Ref<engine::SceneObject> iLvReviveHero;

  void setData() {}
  void Close() override {}
  using Popup::Close;
};

/// A hero of the mercenary revive list: its preview in grey and its diamond price.
class ILvReviveHero : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> heroPreview;
  engine::Ref<engine::Button> buttonRevive;
  engine::Ref<engine::Text> textPrice;

  void setData(std::shared_ptr<HeroStatus> heroStatus);
  /// Adds the status's maxHp to its hit points (charges nothing, as the screen was left).
  void onClickButton();

 private:
  std::shared_ptr<HeroStatus> heroStatus_;
};

}  // namespace game
