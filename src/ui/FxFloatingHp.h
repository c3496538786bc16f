#pragma once
// A number that pops up at a world point, rises and fades away, then hides itself for its pool.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

class FxFloatingHp : public engine::Behaviour {
 public:
  /// Seconds: the pop, the rise, the wait before the fade and the fade.
  static constexpr float popDuration = 0.3f;
  static constexpr float riseDuration = 0.5f;
  static constexpr float fadeDelay = 1.f;
  static constexpr float fadeDuration = 0.2f;
  /// Local units the number rises.
  static constexpr float riseHeight = 180.f;

  engine::Ref<engine::Text> textScore;
  std::string prefix;

  /// Shows amount at position: pops in over 0.3 s, rises 180 units over 0.5 s, fades out after 1 s
  /// over 0.2 s and then hides the object. A show while one is running starts it over.
  void show(std::int32_t amount, engine::Vector3 position);
  /// A hook for its spawner; nothing to prepare.
  void init() {}
  void returnToPool();

 private:
  engine::tween::Tween pop_, fade_, rise_;
};

}  // namespace game
