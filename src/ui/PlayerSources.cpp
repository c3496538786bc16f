/*
 * Picks an audio source and moves its volume with linear tweens linked to the owner object,
 * keeping no state of its own.
 */
#include "ui/PlayerSources.h"

#include "engine/audio/AudioSource.h"

namespace game::PlayerSources {

engine::Ref<engine::AudioSource> orOwn(const engine::Ref<engine::AudioSource>& source, engine::SceneObject& owner) {
  if (source) return source;
  auto* own = owner.getComponent<engine::AudioSource>();
  // Empty when the owner has no audio source either, so the result needs a check before use.
  return own ? engine::Ref<engine::AudioSource>(*own) : engine::Ref<engine::AudioSource>();
}

engine::tween::Tween fadeUp(engine::AudioSource& source, float volume, float duration, engine::SceneObject& owner) {
  // An older tween left running would keep writing the volume against this one.
  engine::tween::killTarget(&source);
  source.setVolume(0);
  engine::tween::Tween fade = engine::tween::fade(source, volume, duration);
  fade.setEase(engine::tween::Ease::Linear).setLink(owner);
  return fade;
}

engine::tween::Tween fadeOutThenPause(engine::AudioSource& source, float duration, engine::SceneObject& owner) {
  if (duration <= 0) {
    source.pause();
    return {};
  }
  engine::tween::killTarget(&source);
  // The callback holds a Ref, so a source destroyed before the fade ends is skipped instead of
  // dereferenced.
  engine::Ref<engine::AudioSource> ref(source);
  engine::tween::Tween fade = engine::tween::fade(source, 0.f, duration);
  fade.setEase(engine::tween::Ease::Linear).setLink(owner).onComplete([ref] {
    if (engine::AudioSource* s = ref.get()) s->pause();
  });
  return fade;
}

}  // namespace game::PlayerSources
