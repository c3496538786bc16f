#pragma once
// UiTextLoading: a loading label that cycles through the base word with 0, 1, 2 and 3 dots, one
// step every 0.3 s of scaled engine time, from the frame it starts.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class UiTextLoading : public engine::Behaviour {
 public:
  static constexpr float stepTime = 0.3f;
  static constexpr int maxDots = 3;
  /// When unset at start, the text of the label's own object.
  engine::Ref<engine::Text> textLoading;

 protected:
  void start() override;

 private:
  engine::Routine cycle();
};

}  // namespace game
