#pragma once
// MetaBlackMarket: the lobby entrance of the black market. Every check (when it first runs, and 0 s
// after each resume) measures the whole seconds since the last opening: during the four open hours
// the button shows with the time left, counting down once a second and hiding itself at the end;
// up to six hours it stays hidden; a check after that starts a new opening (six new offers, no
// bought slots, three refreshes). A visit that lasts through the hidden phase keeps the button
// hidden until the next check. The component stands beside the button, not on it, so hiding the
// button stops none of its routines.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MetaBlackMarket : public engine::Behaviour {
 public:
  static constexpr int openSeconds = 14400;
  static constexpr int cycleSeconds = 21600;

  engine::Ref<engine::SceneObject> buttonBlackMarket;
  /// Optional.
  engine::Ref<engine::Text> textTimeLeft;

  void onClick();
  void checkShowUp();

  /// Whole seconds from the last opening to now, cut to the int range (a first read starts an
  /// opening now).
  static int secondsSinceLastOpening();
  /// openSeconds less the seconds since the last opening, held to the int range.
  static int secondsLeftOpen(int elapsed);

 protected:
  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine coroutineShowUpBlackMarket(int duration);
  void setButtonShown(bool shown);
};

}  // namespace game
