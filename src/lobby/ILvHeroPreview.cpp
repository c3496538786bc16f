/*
 * Draws a hero status onto the preview's widgets. setData stores the shared status, tints the
 * shadow by grade and runs updateUi, which resets the stars, picks out the last lit one and ends
 * with the hit-point bar. Enabling the object repeats only the bar step, so stars and shadow keep
 * what the last call gave them.
 */
#include "lobby/ILvHeroPreview.h"

#include "battle/units/HeroStatus.h"
#include "battle/units/IngameResourceHolder.h"
#include "data/config/HeroAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

namespace tw = engine::tween;

ILvHeroPreview& ILvHeroPreview::setData(std::shared_ptr<const HeroStatus> heroStatus) {
  heroStatus_ = std::move(heroStatus);
  if (engine::Image* s = shadow.get())
    if (heroStatus_ && heroStatus_->heroAsset())
      if (IngameResourceHolder* holder = IngameResourceHolder::instance()) {
        // A grade missing from the map leaves the shadow's former colour, as a null status does.
        const auto found = holder->mapGradeColor.find(heroStatus_->heroAsset()->grade);
        if (found != holder->mapGradeColor.end()) s->setColor(found->second);
      }
  updateUi();
  return *this;
}

void ILvHeroPreview::updateUi() {
  const int stars = heroStatus_ ? heroStatus_->starCount() : 0;
  engine::Image* last = nullptr;
  for (std::size_t i = 0; i < listStar.size(); ++i)
    if (engine::Image* star = listStar[i].get()) {
      engine::Color c = star->color();
      // Back to opaque first, since an earlier call may have made this star transparent as its
      // last lit one.
      c.a = 1;
      star->setColor(c);
      // With 3 stars, indexes 0 to 2 light up and last ends at index 2.
      const bool on = static_cast<int>(i) < stars;
      star->object().setActive(on);
      if (on) last = star;
    }
  if (last) {
    engine::Color c = last->color();
    c.a = 0;
    last->setColor(c);
    tw::fade(*last, 1.f, 1.f).setEase(tw::Ease::OutQuad).setDelay(0.2f).setLink(object());
  }
  refreshHpBar();
}

void ILvHeroPreview::refreshHpBar() {
  if (engine::Slider* bar = hpBar.get())
    if (heroStatus_) bar->setValue(heroStatus_->hpPercent());
}

ILvHeroPreview& ILvHeroPreview::activate(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* obj = o.get()) obj->setActive(on);
  return *this;
}

ILvHeroPreview& ILvHeroPreview::activateShadow(bool on) {
  if (engine::Image* s = shadow.get()) s->object().setActive(on);
  return *this;
}

ILvHeroPreview& ILvHeroPreview::activateHpBar(bool on) {
  if (engine::Slider* bar = hpBar.get()) bar->object().setActive(on);
  return *this;
}

}  // namespace game
