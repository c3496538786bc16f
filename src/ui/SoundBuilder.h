#pragma once
// SoundBuilder: one sound request, filled in where it is used (components, templates, pooling
// requests). A request without a clip plays nothing.
#include <memory>

namespace engine {
class AudioClip;
}

namespace game {

struct SoundBuilder {
  std::shared_ptr<const engine::AudioClip> clip;
  /// Multiplies the settings volume.
  float volumeScale = 1;
  /// Start delay in seconds.
  float delay = 0;
  /// Loop flag for music and the stoppable source; one-shot effects ignore it.
  bool loop = false;
};

/// A request in a list of sounds keyed by number.
struct SoundBuilderWithId : SoundBuilder {
  int id = 0;
};

}  // namespace game
