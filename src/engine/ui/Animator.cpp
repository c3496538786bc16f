/*
 * Plays named states by moving a normalized time from 0 towards 1. Enabling registers the animator
 * with UiModule and disabling removes it; advance does the stepping, and play resets the position.
 * A finished non-looping state signals its end, then may start its follow-up.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/UiModule.h"

namespace engine {

const AnimatorState* AnimatorController::find(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  // Copied per animator, so setBool never alters the shared controller.
  bools_ = controller_ ? controller_->bools : std::map<std::string, bool>{};
  current_.clear();
  if (controller_ && !controller_->defaultState.empty()) play(controller_->defaultState);
}

bool Animator::play(const std::string& state, float normalizedTime) {
  if (!controller_ || !controller_->find(state)) {
    log::error("Animator on '" + object().name() + "': no state '" + state + "'");
    return false;
  }
  current_ = state;
  normalized_ = normalizedTime;
  finished_ = false;
  return true;
}

bool Animator::getBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::advance(float dt) {
  if (!controller_ || finished_) return;
  const AnimatorState* s = controller_->find(current_);
  if (!s) return;
  // Avoids dividing by zero. With duration 2 and speed 1, a dt of 0.5 adds 0.25.
  float d = s->duration > 0 ? s->duration : 1e-6f;
  normalized_ += dt * speed_ / d;
  if (s->loop) return;
  if (normalized_ >= 1) {
    normalized_ = 1;
    finished_ = true;
    // Copied because a listener may call play and overwrite current_.
    std::string ended = current_;
    onStateComplete_.invoke(ended);
    // play clears finished_, so a listener that started any state, even the same one, suppresses
    // the follow-up.
    if (current_ == ended && finished_ && !s->next.empty()) play(s->next);
  }
}

void Animator::engineEnable() {
  if (UiModule* m = UiModule::find()) m->addAnimator(*this);
}
void Animator::engineDisable() {
  if (UiModule* m = UiModule::find()) m->forgetAnimator(*this);
}

}  // namespace engine
