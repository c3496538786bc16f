#pragma once
// What the two stamina popups share: filling a text that may be missing, the countdown area, and
// asking a rewarded ad whose success runs a grant of the popup while it lives.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/AdHelper.h"

namespace engine {
class Text;
}

namespace game {
class ItemNode;
}

namespace game::StaminaOffers {

void setText(const engine::Ref<engine::Text>& text, const std::string& content);
/// The full side of the node at 30 stamina or more, else the countdown side; true for the latter.
bool showCountdownSide(const engine::Ref<ItemNode>& node);
/// The Stamina row's seconds to its next step.
std::int64_t secondsToNextStep();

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
