#pragma once
// Keeps its panel inside the screen's safe area, refreshed one frame and one second after it is
// created.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/Device.h"

namespace engine {
class RectTransform;
}

namespace game {

class SafeArea : public engine::Behaviour {
 public:
  bool ConformX = true;
  bool ConformY = true;
  bool left = true;
  bool right = true;
  bool top = true;
  bool bottom = true;
  bool Logging = false;

  void Refresh();
  engine::Rect GetSafeArea() const;
  void ApplySafeArea(engine::Rect r);
  engine::Rect LastSafeArea() const { return lastSafeArea_; }

 protected:
  void awake() override;

 private:
  engine::Routine refreshTwice();
  engine::RectTransform* panel_ = nullptr;
  engine::Rect lastSafeArea_{};
  int lastScreenWidth_ = 0, lastScreenHeight_ = 0;
  ScreenOrientation lastOrientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace game
