/*
 * Shows a placeholder ad made of UI widgets and reports how it ended through one of two callbacks.
 * open stores the kind and the callbacks before it calls build, which chooses the buttons by kind.
 * For a rewarded ad, update runs the countdown and then reveals Finish. The buttons all lead to
 * end, which lets a single outcome through, destroys the canvas and calls the matching callback.
 */
#include "native/DesktopAd.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace native {

namespace {
// Above every canvas of the game, its popups and its fade covers included.
constexpr int kSortingOrder = 30000;
constexpr const char* kRootName = "DesktopAd";
const engine::Color kBackdrop{0.05f, 0.05f, 0.08f, 0.97f};
const engine::Color kButton{0.9f, 0.9f, 0.9f, 1.f};

// Rounds up, so 4.2 s left reads 5 and the text does not show 0 while time remains.
std::string secondsLeft(float remaining) { return std::to_string(static_cast<int>(std::ceil(remaining))); }
}  // namespace

DesktopAd& DesktopAd::open(Kind kind, std::function<void()> onFinish, std::function<void()> onClose) {
  engine::RectTransform& root = engine::ui::canvas(kRootName, kSortingOrder);
  engine::keepAcrossScenes(root.object());
  DesktopAd& ad = root.object().addComponent<DesktopAd>();
  ad.kind_ = kind;
  ad.onFinish_ = std::move(onFinish);
  ad.onClose_ = std::move(onClose);
  ad.build();
  return ad;
}

void DesktopAd::build() {
  using namespace engine;
  Transform& root = transform();
  RectTransform& backdrop = ui::fill(root, "Backdrop");
  backdrop.object().addComponent<Image>().setColor(kBackdrop);  // takes every touch beneath
  const bool rewarded = kind_ == Kind::rewarded;
  ui::text(root, "Title", rewarded ? "Rewarded ad (desktop)" : "Interstitial ad (desktop)", 64,
           TextAnchor::MiddleCenter, {900, 120})
      .rectTransform()
      .setAnchoredPosition({0, 400});
  // An interstitial leaves countdown_ and finish_ null, so update must return early for that kind.
  if (!rewarded) {
    Button& close = ui::button(root, "Close", "Close", {400, 140}, kButton);
    static_cast<RectTransform&>(close.transform()).setAnchoredPosition({0, -400});
    close.onClick().add([this] { end(false); });
    return;
  }
  countdown_ = &ui::text(root, "Countdown", secondsLeft(remaining_), 120, TextAnchor::MiddleCenter, {400, 160});
  Button& finish = ui::button(root, "Finish", "Finish", {400, 140}, kButton);
  static_cast<RectTransform&>(finish.transform()).setAnchoredPosition({0, -300});
  finish.onClick().add([this] { end(true); });
  finish_ = &finish.object();
  finish_->setActive(false);
  Button& early = ui::button(root, "CloseEarly", "Close early", {400, 140}, kButton);
  static_cast<RectTransform&>(early.transform()).setAnchoredPosition({0, -500});
  early.onClick().add([this] { end(false); });
}

void DesktopAd::update() {
  // Once remaining_ is 0 this returns at once, so Finish is revealed a single time.
  if (kind_ != Kind::rewarded || remaining_ <= 0) return;
  // Unscaled time keeps the countdown running when the game's time scale is 0.
  remaining_ -= engine::Time::unscaledDeltaTime();
  // A hair of tolerance, so 5 s of 1/60 s frames ends on frame 300.
  if (remaining_ <= 1e-4f) {
    remaining_ = 0;
    countdown_->object().setActive(false);
    finish_->setActive(true);
  } else {
    countdown_->setText(secondsLeft(remaining_));
  }
}

void DesktopAd::end(bool finished) {
  // Keeps a second click that arrives before the object is gone, such as Close early right after
  // Finish, from reporting another outcome.
  if (ended_) return;
  ended_ = true;
  // Moved into a local because destroying the object may end this component too; after that line
  // no member is touched. An empty callback is skipped.
  std::function<void()> then = finished ? std::move(onFinish_) : std::move(onClose_);
  engine::destroy(object());
  if (then) then();
}

}  // namespace native
