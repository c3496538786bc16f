#pragma once
// What the two stamina popups share: filling a text that may be missing, and asking a rewarded ad
// whose success runs a grant of the popup while it lives.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/AdHelper.h"

namespace engine {
class Text;
}

namespace game::StaminaOffers {

void setText(const engine::Ref<engine::Text>& text, const std::string& content);

/// No failure action: an ad closed early or never shown changes nothing.
template <class P>
void askAd(P& popup, std::string_view placement, void (P::*grant)()) {
  engine::Ref<P> self(popup);
  AdHelper::showRewardedVideoValidated(
      placement,
      [self, grant] {
        if (P* p = self.get()) (p->*grant)();
      },
      nullptr);
}

}  // namespace game::StaminaOffers
