/*
 * Runs a popup's open and close as timed sequences told apart by a generation number. Open()
 * raises the number, cancels running routines and schedules PreOpen for the next frame and Opened
 * after 0.3 s. Both Close() forms lead through closeSequence() to closeRoutine(), which raises
 * PreClose, waits, removes the background, calls the callbacks and last hides or destroys the
 * object. Callbacks may reopen the popup, so closeRoutine() and the delayed Opened event compare
 * their captured generation with generation_ before going on. Tweens carry the popup's address as
 * their id, which lets either sequence stop the other's.
 */
#include "ui/Popup.h"

#include <utility>

#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"
#include "ui/TouchDownOneTime.h"

namespace game {

namespace {
// The scale a popup grows from when it opens and shrinks to when it closes.
constexpr float kClosedScale = 0.85f;
// The popup's alpha group fades in over this long when it opens.
constexpr float kFadeInDuration = 0.2f;
}  // namespace

bool Popup::onBackPress() {
  Close();
  return true;
}

void Popup::setClosedListener(std::function<void()> listener) { closedListener_ = std::move(listener); }

void Popup::setPopupListener(std::function<void(PopupState)> listener) { popupListener_ = std::move(listener); }

engine::SceneObject* Popup::backgroundObject() const { return backgroundAlive() ? backgroundObject_.get() : nullptr; }

std::string Popup::className() const { return engine::detail::shortTypeName(typeid(*this)); }

void Popup::engineEnable() { BackPressHandler::addListener(this); }

void Popup::engineDisable() { BackPressHandler::removeListener(this); }

// The background hangs under the canvas or the popup's parent, not under the popup, so it would
// stay on screen if it were not destroyed here.
void Popup::engineDestroy() {
  if (backgroundAlive()) engine::destroy(*backgroundObject_);
}

// An animator without a controller counts as no animation, which sends Open and Close to the
// WithoutAnimation hooks.
bool Popup::hasAnimation() const {
  auto* animator = getComponent<engine::Animator>();
  return animator && animator->hasController();
}

bool Popup::backgroundAlive() const { return backgroundObject_ && !backgroundObject_->isPending(); }

void Popup::trace(std::string_view state) const {
  if (!engine::trace::enabled()) return;
  engine::trace::emit(Texts::tracePopup, {{"class", className()}, {"id", customId_}, {"state", state}});
}

void Popup::Open() {
  ++generation_;
  trace("Open");
  CanvasGlobal::turnOnLocalRaycastBlocker();
  if (!hasPrivateBackground && !backgroundAlive()) createBackground();
  // Comes after createBackground(), which makes the background the last sibling, so that under a
  // shared parent the popup is drawn above it.
  transform().setAsLastSibling();
  // Cancels a close still waiting from the previous showing. It must come before the
  // startRoutine() below, or it would stop the new routine too.
  stopAllRoutines();
  // Reopened while still enabled (from its own close sequence): it keeps, or gets back, the key.
  if (isLive()) BackPressHandler::addListener(this);
  startRoutine(preOpenRoutine());
  if (hasAnimation()) {
    engine::tween::kill(engine::tween::TweenId(static_cast<const void*>(this)));
    getComponent<engine::Animator>()->play(std::string(Texts::popupOpenState));
    transform().setLocalScale({kClosedScale, kClosedScale, 1});
    engine::tween::scale(transform(), 1.f, ANIMATION_DURATION)
        .setEase(engine::tween::Ease::OutBack)
        .setId(static_cast<const void*>(this));
    if (auto* group = getComponent<engine::CanvasGroup>()) {
      group->setAlpha(0);
      engine::tween::fade(*group, 1.f, kFadeInDuration).setId(static_cast<const void*>(this));
    }
  } else {
    onOpenWithoutAnimation();
  }
  // Captured by value: if the popup is opened again within 0.3 s, the older callback holds, say, 1
  // while generation_ is 2, and it raises nothing.
  const std::uint64_t generation = generation_;
  SceneObjectExtensions::invokeDelayed(*this, ANIMATION_DURATION, [this, generation] {
    if (generation == generation_) raise(PopupState::Opened);
  });
}

// Both counters start at 0. The first Open makes generation_ 1, so the first call finds 0 against
// 1, stores 1 and answers true; a second call finds 1 against 1 and answers false.
bool Popup::beginAction() {
  if (actionGeneration_ == generation_) return false;  // taken in this showing, or never opened
  actionGeneration_ = generation_;
  return true;
}

engine::Routine Popup::preOpenRoutine() {
  co_await engine::nextFrame();
  isAnimating_ = false;
  raise(PopupState::PreOpen);
}

void Popup::createBackground() {
  auto* canvas = object().getComponentInParent<engine::Canvas>(engine::Search::IncludeInactive);
  engine::Transform* under = canvas ? &canvas->transform() : transform().parent();
  engine::Ref<engine::SceneObject> bg = engine::SceneObject::createUi(std::string(Texts::popupBackgroundName), under);
  if (!bg) return;
  backgroundObject_ = bg;
  auto* rect = engine::rectOf(*bg);
  if (rect) {
    rect->setLocalScale({1, 1, 1});
    rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->setSizeDelta(canvas ? canvas->canvasSize() : engine::Vector2{0, 0});
    rect->setAnchoredPosition({0, 0});
  }
  bg->transform().setAsLastSibling();
  auto& image = bg->addComponent<engine::Image>();
  image.setColor(backgroundColor);
  // The zero-length fade comes first so that the next one starts from fully transparent.
  image.crossFadeAlpha(0, 0, false);
  image.crossFadeAlpha(backgroundColor.a, ANIMATION_DURATION, false);
  if (hideOnTouchOut) {
    auto& touch = bg->addComponent<TouchDownOneTime>();
    touch.image = engine::Ref<engine::Image>(image);
    touch.onTouchDown = engine::bindWeak(engine::Ref<Popup>(*this), [](Popup& p) { p.Close(); });
  }
}

void Popup::Close() { closeSequence(); }

void Popup::Close(std::function<void()> onClosed) {
  onClosed_ = std::move(onClosed);
  closeSequence();
}

void Popup::closeSequence() {
  isAnimating_ = true;
  if (hasAnimation()) {
    // Stops an opening still in progress, whose tweens towards scale 1 and alpha 1 would work
    // against the closing ones.
    engine::tween::kill(engine::tween::TweenId(static_cast<const void*>(this)));
    getComponent<engine::Animator>()->play(std::string(Texts::popupCloseState));
    engine::tween::scale(transform(), kClosedScale, ANIMATION_DURATION)
        .setEase(engine::tween::Ease::InQuad)
        .setId(static_cast<const void*>(this));
    if (auto* group = getComponent<engine::CanvasGroup>())
      engine::tween::fade(*group, 0.f, ANIMATION_DURATION).setId(static_cast<const void*>(this));
    if (!hasPrivateBackground && backgroundAlive())
      if (auto* image = backgroundObject_->getComponent<engine::Image>())
        image->crossFadeAlpha(0, BACKGROUND_FADE_OUT_DURATION, false);
    startCloseRoutine(ANIMATION_DURATION);
  } else {
    onCloseWithoutAnimation();
  }
}

void Popup::onCloseWithoutAnimation() { startCloseRoutine(0); }

void Popup::startCloseRoutine(float duration) { startRoutine(closeRoutine(duration, generation_)); }

engine::Routine Popup::closeRoutine(float duration, std::uint64_t generation) {
  // Stale: opened again (or switched off, or torn down) by a callback of this sequence.
  auto stale = [this, generation] {
    return generation != generation_ || engine::routineStopped() || isTornDown();
  };
  raise(PopupState::PreClose);
  if (stale()) co_return;
  co_await engine::seconds(duration);
  if (stale()) co_return;
  if (backgroundAlive()) engine::destroy(*backgroundObject_);
  // Cleared before the callbacks run, so an Open from one of them finds no background and makes
  // its own.
  backgroundObject_ = nullptr;
  if (onClosed_) {
    // Copied, since the callback may call Close(onClosed) and replace the stored function while it
    // runs.
    auto onClosed = onClosed_;  // stays stored for a later close
    onClosed();
    if (stale()) co_return;
  }
  trace(popupStateName(PopupState::Closed));
  // Taken out of the member before the call: a listener set by a reopening inside the call would
  // be lost if the member were cleared afterwards. raise() does not serve here because it leaves
  // the listener in place.
  if (auto listener = std::exchange(popupListener_, nullptr)) {
    listener(PopupState::Closed);
    if (stale()) co_return;
  }
  if (auto listener = std::exchange(closedListener_, nullptr)) {
    listener();
    if (stale()) co_return;
  }
  onPopupAction(PopupState::Closed);
  if (stale()) co_return;
  // Reached only if no callback reopened the popup, so a new showing keeps the raycast blocker its
  // Open() turned on.
  CanvasGlobal::checkToTurnOffLocalRaycastBlocker(object());
  isAnimating_ = false;
  // Comes last because it may destroy this object.
  disablePopup();
}

void Popup::raise(PopupState state) {
  trace(popupStateName(state));
  if (popupListener_) {
    auto listener = popupListener_;  // the call may replace it
    listener(state);
  }
  onPopupAction(state);
}

void Popup::disablePopup() {
  if (destroyOnHide)
    engine::destroy(object());
  else
    object().setActive(false);
}

}  // namespace game
