/*
 * Plays a banner's pop-in, wait and pop-out on one canvas group, then reports completion and hides
 * the object. The combo variant sets its images first and then hands over to the same animation.
 */
#include "ui/FxWow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/Texts.h"

namespace game {

void FxWow::show(std::function<void()> onComplete) {
  namespace tween = engine::tween;
  engine::Ref<FxWow> self(*this);
  // onComplete runs before the hide and might destroy this object, hence the test of self after
  // it.
  auto finish = [self, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (self) self->object().setActive(false);
  };
  // With nothing to animate, the completion still runs, at once.
  if (!scaleRoot) {
    finish();
    return;
  }
  engine::CanvasGroup& group = *scaleRoot;
  engine::Transform& root = group.transform();
  group.setAlpha(0.f);
  root.setLocalScale(engine::Vector3::zero());
  tween::fade(group, 1.f, popDuration);
  // With the default showTime this lasts 0.2 + 0.5 + 0.2 = 0.9 s; join makes the fade-out run
  // alongside the shrink.
  tween::sequence()
      .append(tween::scale(root, 1.f, popDuration).setEase(engine::tween::Ease::OutBack))
      .appendInterval(showTime)
      .append(tween::scale(root, 0.f, popDuration).setEase(engine::tween::Ease::InBack))
      .join(tween::fade(group, 0.f, popDuration))
      .setLink(object())
      .onComplete(std::move(finish));
}

void FxWowCombo::show(std::int32_t combo, std::function<void()> onComplete) {
  // Widened to 64 bits so that subtracting 2 cannot overflow. With three sprites, combos 2 to 4
  // map to 0 to 2, and combo 5 is refused.
  std::int64_t index = static_cast<std::int64_t>(combo) - 2;
  if (index < 0 || index >= static_cast<std::int64_t>(listSpriteMultiply.size())) {
    engine::log::warning(std::string(Texts::comboWithoutSprite) + std::to_string(combo) + " on " + object().name());
    object().setActive(false);
    if (onComplete) onComplete();
    return;
  }
  const auto& sprite = listSpriteMultiply[static_cast<std::size_t>(index)];
  if (imageMultiply1) imageMultiply1->setSprite(sprite);
  if (imageMultiply2) imageMultiply2->setSprite(sprite);
  FxWow::show(std::move(onComplete));
}

}  // namespace game
