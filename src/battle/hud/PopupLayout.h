#pragma once
// The shared layout of the in-battle popups built in code: a centred panel with its title, text
// lines, buttons and sliders, each placed by its offset from the panel's centre; and a handler that
// runs once per opening after a rewarded ad pays.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/AdHelper.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game::PopupLayout {

inline constexpr engine::Color panelColor{0.16f, 0.18f, 0.24f, 1.f};
inline constexpr engine::Color buttonColor{0.95f, 0.78f, 0.25f, 1.f};

/// A panel of size under parent, with the title near its top edge (none when title is empty).
engine::RectTransform& panel(engine::Transform& parent, std::string_view title, engine::Vector2 size = {900, 900});
engine::Text& line(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at,
                   int fontSize = 44);
engine::Button& button(engine::Transform& parent, std::string_view name, std::string_view label, engine::Vector2 at,
                       engine::Vector2 size = {340, 130});
/// A 0-to-1 slider with its fill, and its label on the left.
engine::Slider& slider(engine::Transform& parent, std::string_view name, std::string_view label, engine::Vector2 at);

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

}  // namespace game::PopupLayout
