/*
 * Fills one upgrade card from its asset and passes clicks on to the popup. setData leaves the card
 * at scale 0, so it stays invisible until something scales it up. stopTweens ends the tweens on
 * the card's transform, including the press effect.
 */
#include "battle/hud/ILvUpgradeSkill.h"

#include <utility>

#include "battle/hud/PopupLevelUpUpgradeSkill.h"
#include "battle/units/IngameResourceHolder.h"
#include "data/config/LevelUpUpgradeAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Markers.h"
#include "ui/Widgets.h"

namespace game {

void ILvUpgradeSkill::setData(std::shared_ptr<const LevelUpUpgradeAsset> asset) {
  asset_ = std::move(asset);
  // A null asset replaces the kept one, but the old picture, text and scale stay.
  if (!asset_) return;
  if (engine::Image* image = icon.get()) image->setSprite(asset_->icon.load());
  if (engine::Image* image = frame.get()) {
    Widgets::setGrade(*image, static_cast<int>(asset_->grade));
    const IngameResourceHolder* holder = IngameResourceHolder::existing();
    // The decltype operand is never evaluated, so a null holder is not dereferenced here; it only
    // gives both branches the same iterator type.
    const auto found = holder ? holder->mapFrameGradeLevelUpUpgrade.find(asset_->grade)
                              : decltype(holder->mapFrameGradeLevelUpUpgrade.cend()){};
    // The holder is tested first because the placeholder iterator belongs to no map and must not
    // be compared with end().
    if (holder && found != holder->mapFrameGradeLevelUpUpgrade.end()) image->setSprite(found->second.load());
  }
  if (engine::Text* text = textDescription.get())
    text->setText(asset_->listBuff.empty() ? std::string() : asset_->listBuff.front().buffValueFormation.getFormattedContent(SignOption::Auto));
  transform().setLocalScale(engine::Vector3::zero());
}

void ILvUpgradeSkill::setMarkerBest(bool isBest) {
  if (auto* marker = getComponent<MarkerManager>()) marker->setMarkerAlarm(isBest);
}

void ILvUpgradeSkill::stopTweens() { engine::tween::killTarget(&transform()); }

void ILvUpgradeSkill::showSelectedAnimation() {
  engine::tween::scale(transform(), 0.95f, 0.1f).setLink(object());
}

void ILvUpgradeSkill::onClick() {
  if (engine::Ref<PopupLevelUpUpgradeSkill> popup = PopupLevelUpUpgradeSkill::instance()) popup->onClickItem(*this);
}

}  // namespace game
