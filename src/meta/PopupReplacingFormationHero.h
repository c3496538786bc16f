#pragma once
// The formation replacement popup: it holds the hero to put in, its row template and its layout;
// a tapped hero row does nothing.
#include <memory>

#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Transform;
}

namespace game {

class HeroAsset;
class ILvReplacingFormationHero;

class PopupReplacingFormationHero : public PopupSingleton<PopupReplacingFormationHero> {
 public:
  /// The row template's path.
  std::string prefabItem;
  engine::Ref<engine::Transform> layout;

  void setData(std::shared_ptr<const HeroAsset> hero) { inputHero_ = std::move(hero); }
  const std::shared_ptr<const HeroAsset>& inputHero() const { return inputHero_; }
  void onClickButtonClose() { Close(); }

  static void onHeroItemSelected(ILvReplacingFormationHero& /*item*/) {}
  static void buildTemplate(PopupReplacingFormationHero& popup);

 private:
  std::shared_ptr<const HeroAsset> inputHero_;
};

}  // namespace game
