#pragma once
// What the battle's popups share: a titled panel, a placed button, and a handler that runs once
// per opening after a rewarded ad pays.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/AdHelper.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game::BattlePopupLayout {

inline constexpr engine::Color panelColor{0.16f, 0.18f, 0.24f, 1.f};
inline constexpr engine::Color buttonColor{0.95f, 0.78f, 0.25f, 1.f};

/// A centred panel of size with the title near its top.
engine::RectTransform& titledPanel(Popup& popup, std::string_view title, engine::Vector2 size = {900, 700});
/// A button named name at position inside panel.
engine::Button& placedButton(engine::RectTransform& panel, std::string_view name, std::string_view label,
                             engine::Vector2 position, engine::Vector2 size = {340, 130});

/// A rewarded ad for placement; when it pays and the popup is still there and has not acted in this
/// opening, act runs on it.
template <class P>
void onceAfterRewardedAd(P& popup, std::string_view placement, std::function<void(P&)> act) {
  const engine::Ref<P> self(popup);
  AdHelper::showRewardedVideoValidated(
      placement,
      [self, act = std::move(act)] {
        P* p = self.get();
        if (p && p->beginAction()) act(*p);
      },
      nullptr);
}

}  // namespace game::BattlePopupLayout
