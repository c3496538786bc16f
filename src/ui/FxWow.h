#pragma once
// A banner that pops in, stays a while and pops out, then hides its object; FxWowCombo first
// picks the banner's multiplier sprite for the combo.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class FxWow : public engine::Behaviour {
 public:
  /// Seconds of each pop and of each fade.
  static constexpr float popDuration = 0.2f;

  /// Fades all its children with one alpha; its transform is the one scaled.
  engine::Ref<engine::CanvasGroup> scaleRoot;
  /// Seconds the banner stays.
  float showTime = 0.5f;

  /// The caller shows the object first. Pops in over 0.2 s, stays showTime, pops out over 0.2 s,
  /// then calls onComplete (when set) and hides the object.
  void show(std::function<void()> onComplete);
};

class FxWowCombo : public FxWow {
 public:
  engine::Ref<engine::Image> imageMultiply1;
  /// Optional; takes the same sprite.
  engine::Ref<engine::Image> imageMultiply2;
  /// Entry 0 is the sprite of combo 2.
  std::vector<std::shared_ptr<const engine::Sprite>> listSpriteMultiply;

  /// A combo without a sprite in the list logs one line and shows nothing: the object is hidden
  /// and onComplete still runs, so a caller waiting on it goes on.
  void show(std::int32_t combo, std::function<void()> onComplete);
};

}  // namespace game
