#pragma once
// What the in-battle popups share beyond their looks (those are ui/Widgets.h): a handler that runs
// once per opening after a rewarded ad pays.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/AdHelper.h"

namespace game::PopupLayout {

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
