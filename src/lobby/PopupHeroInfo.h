#pragma once
// The hero info popup: name, level, card progress and three stat levels, over two panels (talents,
// stats). Its own level-up button tests the level cap, the cards and the coins in turn (coins in
// 64 bits), pays, and fills itself again; it raises no hero event and adds no account experience
// (the talents panel's button does both). Every OnHeroDataChanged redraws it while enabled.
#include <cstdint>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class ButtonText;
class HeroAsset;
class PanelEquipment;
class PanelTalents;
class UiButtonTab;
class UiSliderReservedCard;

class PopupHeroInfo : public PopupSingleton<PopupHeroInfo>, public IEventListener<OnHeroDataChanged> {
 public:
  using Popup::Close;

  engine::Ref<UiButtonTab> uiTab;
  engine::Ref<UiSliderReservedCard> uiSliderReservedCard;
  engine::Ref<PanelTalents> panelTalents;
  engine::Ref<PanelEquipment> panelEquipment;
  engine::Ref<engine::SceneObject> previewHolder;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textPower;
  engine::Ref<engine::Text> textLevelEquipmentAttack;
  engine::Ref<engine::Text> textLevelEquipmentDefense;
  engine::Ref<engine::Text> textLevelEquipmentHp;
  engine::Ref<ButtonText> buttonUpgrade;
  /// Present, never written.
  engine::Ref<engine::Text> textAtk;
  engine::Ref<engine::Text> textDef;
  engine::Ref<engine::Text> textHp;
  engine::Ref<engine::Text> textProfession;
  engine::Ref<engine::Text> textElemental;
  engine::Ref<engine::Image> iconProfession;
  engine::Ref<engine::Image> iconElemental;
  engine::Ref<engine::SceneObject> nodeUnlock;

  void setData(const HeroAsset* heroAsset);
  /// Hides the preview, then closes.
  void Close() override;
  void onClickButtonUpgrade();
  void onEvent(OnHeroDataChanged) override { updateUi(); }

  const HeroAsset* heroAsset() const { return heroAsset_; }
  bool isOwned() const { return isOwned_; }
  int heroLevel() const { return heroLevel_; }
  std::int64_t coinPrice() const { return coinPrice_; }
  int cardCost() const { return cardCost_; }
  int reservedCardCount() const { return reservedCardCount_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void fillHeroInfo();
  void updateUi();
  void onTabChanged();

  const HeroAsset* heroAsset_ = nullptr;
  bool isOwned_ = false;
  int heroLevel_ = 0;
  std::int64_t coinPrice_ = 0;
  int cardCost_ = 0;
  int reservedCardCount_ = 0;
};

}  // namespace game
