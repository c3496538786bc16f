#pragma once
// TutorialItem: one step panel of a tutorial, shown and hidden by its TutorialDirector.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

class TutorialItem : public engine::Behaviour {
 public:
  /// Seconds before the step appears.
  float delay = 0;
  /// Fades the panel and blocks touches while it is up.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// Ends the whole tutorial; may be unset.
  engine::Ref<engine::Button> buttonSkip;
  /// A tap does not advance past this step; the director's owner advances it.
  bool pauseSerie = false;
  /// The step disappears at once and the next one appears at once.
  bool instantFadeOut = false;
};

}  // namespace game
