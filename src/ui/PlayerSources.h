#pragma once
// What the sound players do with a source of their own: find it on their object, and fade it up
// from silence to a volume or down to silence and then a pause. Each fade replaces any fade running
// on that source and dies with the player's object.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game::PlayerSources {

/// source when set, else the first audio source on owner.
engine::Ref<engine::AudioSource> orOwn(const engine::Ref<engine::AudioSource>& source, engine::SceneObject& owner);

engine::tween::Tween fadeUp(engine::AudioSource& source, float volume, float duration, engine::SceneObject& owner);
/// With a duration of 0 or less the source pauses at once and no tween is made.
engine::tween::Tween fadeOutThenPause(engine::AudioSource& source, float duration, engine::SceneObject& owner);

}  // namespace game::PlayerSources
