#pragma once
// PopupNewCard: a hero card shown face down with its open button. Opening plays the effect, hides
// both buttons and, 0.2 s later on unscaled time (so a stopped game clock does not hold it),
// turns the card: the hero's portrait, its name and the OK button. The back key leaves it open.
#include "data/config/AssetRef.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ItemNode;

class PopupNewCard : public Popup {
 public:
  /// From the open press to the card's reveal, in unscaled seconds.
  static constexpr float revealDelay = 0.2f;

  engine::Ref<engine::Image> imageCard;
  engine::Ref<engine::ParticleSystem> fxOpen;
  /// Positive side the open button, negative side the OK button.
  engine::Ref<ItemNode> nodeButtonOpen_Ok;
  engine::Ref<engine::Text> textCardName;

  void setData(AssetRef<HeroAsset> hero);
  void onClickButtonOpen();
  void onClickButtonOk() { Close(); }
  bool onBackPress() override { return false; }

  const AssetRef<HeroAsset>& hero() const { return hero_; }

  static void buildTemplate(PopupNewCard& popup);

 private:
  void reveal();

  AssetRef<HeroAsset> hero_;
};

}  // namespace game
