/*
 * Shows a hero's grade, power and stars on a card and turns the card open. setData fills the card
 * and, when told it is open, sets the final rotation at once. open reaches the same rotation
 * through a short animation.
 */
#include "lobby/ILvHeroCard.h"

#include "battle/units/HeroStatus.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/HeroGradeSprites.h"
#include "ui/ItemNode.h"

namespace game {

namespace tw = engine::tween;

void ILvHeroCard::setData(std::shared_ptr<const HeroStatus> heroStatus, bool isOpen) {
  heroStatus_ = std::move(heroStatus);
  fillCard();
  if (ItemNode* n = nodeOpen.get()) n->setPositive(isOpen);
  instantlyOpen(isOpen);
}

void ILvHeroCard::fillCard() {
  if (!heroStatus_) return;
  const QualityGrade grade = heroStatus_->heroAsset() ? heroStatus_->heroAsset()->grade : QualityGrade::None;
  HeroGradeSprites::applyFrame(cardGrade, grade);
  HeroGradeSprites::applyRibbon(ribbon, grade);
  if (engine::Text* t = textPower.get()) t->setText(std::to_string(HeroProgressData::calculateHeroPower()));
  // Ends as the highest lit star: with starCount 3 and five images, indices 0 to 2 are shown and
  // only index 2 pulses. With none lit, no tween starts.
  engine::Image* last = nullptr;
  for (std::size_t i = 0; i < listStar.size(); ++i)
    if (engine::Image* star = listStar[i].get()) {
      const bool on = static_cast<int>(i) < heroStatus_->starCount();
      star->object().setActive(on);
      if (on) last = star;
    }
  if (last) tw::fade(*last, 0.1f, 0.7f).setEase(engine::tween::Ease::Linear).setLoops(-1, engine::tween::LoopType::Yoyo).setLink(object());
}

// False changes nothing here, so the card keeps its current rotation.
void ILvHeroCard::instantlyOpen(bool isOpen) {
  if (!isOpen) return;
  tweenAnimationRotate.kill();
  if (ItemNode* n = nodeOpen.get()) n->transform().setLocalEulerAngles({0, 0, 0});
}

void ILvHeroCard::open(std::function<void()> callback) {
  tweenAnimationRotate.kill();
  engine::Image* fadeImage = frame_fade.get();
  // Back to opaque, so that the fade below has its full range when the card is opened again.
  if (fadeImage) {
    engine::Color c = fadeImage->color();
    c.a = 1;
    fadeImage->setColor(c);
  }
  ItemNode* n = nodeOpen.get();
  if (!n) return;
  n->object().setActive(true);
  // Turn, scale and fade start together. The scale's two yoyo loops take 0.1 s each, out to 1.4
  // and back, so the callback, run when the fade ends at 0.15 s, comes before the scale settles at
  // 0.2 s. Without frame_fade or nodeOpen it isn't called.
  tw::Sequence seq = tw::sequence();
  seq.append(tw::localRotate(n->transform(), {0, 0, 0}, 0.1f).setEase(tw::Ease::OutQuad));
  seq.join(tw::scale(n->transform(), 1.4f, 0.1f).setEase(tw::Ease::OutQuad).setLoops(2, tw::LoopType::Yoyo));
  if (fadeImage)
    seq.join(tw::fade(*fadeImage, 0.f, 0.15f).setEase(tw::Ease::OutQuad).onComplete([callback] {
      if (callback) callback();
    }));
  seq.setLink(object());
}

}  // namespace game
