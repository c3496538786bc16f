#pragma once
// An on-screen stick: a background with a handle child inside a touch area (this object's rect).
// input = (pointer - centre) / radius in canvas units, clamped to length 1, zero below the dead
// zone; release gives zero and re-centres the handle.
#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler {
 public:
  enum class Mode : std::uint8_t { Fixed, Floating, Dynamic };
  enum class AxisOptions : std::uint8_t { Both, Horizontal, Vertical };
  void setParts(RectTransform& background, RectTransform& handle);
  Mode mode() const { return mode_; }
  void setMode(Mode m);
  void setHandleRange(float r) { handleRange_ = r; }
  void setDeadZone(float d) { deadZone_ = d; }
  void setAxisOptions(AxisOptions a) { axis_ = a; }
  /// Dynamic mode: how far past the radius (in radii) the finger drags the background along.
  void setMoveThreshold(float t) { moveThreshold_ = t; }

  Vector2 direction() const;
  float horizontal() const { return direction().x; }
  float vertical() const { return direction().y; }
  bool isPressed() const { return pressed_ || simulated_.has_value(); }
  /// Tests drive the stick directly; nullopt returns to pointer input.
  void setSimulatedInput(std::optional<Vector2> v) { simulated_ = v; }

  void onPointerDown(PointerEvent& e) override;
  void onPointerUp(PointerEvent& e) override;
  void onInitializePotentialDrag(PointerEvent&) override {}
  void onBeginDrag(PointerEvent&) override {}
  void onDrag(PointerEvent& e) override;

 protected:
  void engineAwake() override;

 private:
  bool areaPoint(Vector2 screen, Vector2& out) const;
  void track(Vector2 screen);
  Ref<RectTransform> background_, handle_;
  Mode mode_ = Mode::Fixed;
  AxisOptions axis_ = AxisOptions::Both;
  float handleRange_ = 1, deadZone_ = 0, moveThreshold_ = 1;
  Vector2 input_;
  Vector2 fixedPosition_;
  bool pressed_ = false;
  std::optional<Vector2> simulated_;
};

}  // namespace engine
