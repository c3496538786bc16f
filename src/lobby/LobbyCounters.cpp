#include "lobby/LobbyCounters.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void VfxBonusDiscountCard::startAnim(std::function<void()> action) {
  engine::Transform* card = cardDiscount.get();
  if (!card) {
    if (action) action();
    engine::destroy(object());
    return;
  }
  engine::tween::Sequence sequence = engine::tween::sequence();
  sequence.append(engine::tween::localMoveY(*card, rise, halfTime).setRelative().setEase(engine::tween::Ease::OutQuad));
  sequence.join(engine::tween::scale(*card, grownScale, halfTime).setEase(engine::tween::Ease::OutQuad));
  engine::Ref<VfxBonusDiscountCard> self(*this);
  sequence.setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([self, action = std::move(action)] {
        if (action) action();
        if (self) engine::destroy(self->object());
      })
      .setLink(object());
}

void PopupLoading::setText(std::string_view text) {
  if (engine::Text* t = textContent.get()) t->setText(std::string(text));
}

}  // namespace game
