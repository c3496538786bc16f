#pragma once
// Toast: the single short message of the game. It fades in over everything, stays for a given
// time and fades out; a new message cuts the one showing.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Toast : public engine::Behaviour {
 public:
  static constexpr float FADE_IN_DURATION = 0.5f;
  static constexpr float FADE_OUT_DURATION = 0.3f;

  engine::Ref<engine::Text> textMessage;
  /// The toast's opacity as a whole.
  engine::Ref<engine::CanvasGroup> group;

  void show(std::string_view message, float lifeTime);

 private:
  engine::Routine showRoutine(float lifeTime);
  void setAlpha(float alpha);
};

}  // namespace game
