#pragma once
// UiBossSpawnTime: the seconds text of the last 5 s of a countdown (the wave countdown and the
// resurrection countdown). It rewrites the text only when the shown whole second changes.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UiBossSpawnTime : public engine::Behaviour {
 public:
  /// The seconds text; its object is shown only while a second is on screen.
  engine::Ref<engine::Text> textTime;
  /// The second on screen, -1 while hidden.
  int lastShownSecond = -1;

  /// 0 < remainingTime <= 5: shows remainingTime rounded up; otherwise hides the text.
  void updateCountdown(float remainingTime);

  /// The widget on a new child of parent: a centred text, hidden.
  static UiBossSpawnTime& build(engine::Transform& parent);

 protected:
  void awake() override;

 private:
  void hide();
};

}  // namespace game
