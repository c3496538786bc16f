/*
 * Shows a formatted amount through overlapping pop, rise and fade tweens, and hides the object
 * when the fade completes. The tween handles are kept as members so that the next show can stop
 * whatever is still running.
 */
#include "ui/FxFloatingHp.h"

#include "core/CommonUtils.h"
#include "data/NumberFormatter.h"
#include "engine/ui/Text.h"
#include "ui/Texts.h"

namespace game {

void FxFloatingHp::show(std::int32_t amount, engine::Vector3 position) {
  namespace tween = engine::tween;
  // Without this, the fade of a number still on screen would hide the new one early.
  pop_.kill();
  fade_.kill();
  rise_.kill();
  if (textScore) {
    engine::Text& text = *textScore;
    text.setText(CommonUtils::FormatString(
        Texts::floatingNumberFormat, prefix,
        NumberFormatter::formatNumber(static_cast<double>(amount), Texts::amountAffix, Texts::amountAffix)));
    // A finished fade leaves alpha at 0, so a reused object needs it restored before it can be
    // seen again.
    text.setColor(text.color().withAlpha(1.f));
    text.transform().setLocalScale(engine::Vector3::zero());
    pop_ = tween::scale(text.transform(), 1.f, popDuration).setEase(engine::tween::Ease::OutBack).setLink(object());
  }
  // Has to precede the rise, whose target is computed from the local position: a local y of 20
  // ends at 200.
  transform().setPosition(position);
  object().setActive(true);
  if (textScore) {
    // The callback holds a Ref and tests it, so it does nothing once this component is gone.
    engine::Ref<FxFloatingHp> self(*this);
    fade_ = tween::fade(*textScore, 0.f, fadeDuration).setDelay(fadeDelay).setLink(object()).onComplete([self] {
      if (self) self->returnToPool();
    });
  }
  rise_ = tween::localMoveY(transform(), transform().localPosition().y + riseHeight, riseDuration)
      .setEase(engine::tween::Ease::OutExpo)
      .setLink(object());
}

void FxFloatingHp::returnToPool() { object().setActive(false); }

}  // namespace game
