#pragma once
// A scroll view: dragging moves the content; elastic or clamped at the bounds; inertia after
// release. Inertia and the elastic return run in the late-update phase on unscaled time.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };
  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* c);
  /// The viewport (itself when unset).
  RectTransform& viewport() const;
  void setViewport(RectTransform* v);
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void setInertia(bool on) { inertia_ = on; }
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }
  float scrollSensitivity() const { return sensitivity_; }
  void setScrollSensitivity(float s) { sensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  void setVelocity(Vector2 v) { velocity_ = v; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(Vector2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v);
  void setVerticalNormalizedPosition(float v);
  void stopMovement() { velocity_ = {}; }
  Signal<Vector2>& onValueChanged() { return onValueChanged_; }

  void onInitializePotentialDrag(PointerEvent& e) override;
  void onBeginDrag(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onEndDrag(PointerEvent& e) override;

  /// Overshoot shown for an offset o in a view of viewSize (elastic movement).
  static float rubberDelta(float overStretching, float viewSize);
  /// Inertia, elastic return, velocity and notification; run by the UI facility in late update.
  void engineLateUpdate(float unscaledDt);

 protected:
  void engineEnable() override;
  void engineDisable() override;
  void engineDestroy() override;

 private:
  struct Bounds {
    Vector2 min, max;
    bool operator==(const Bounds&) const = default;
  };
  Bounds viewBounds() const;
  Bounds contentBounds() const;
  Vector2 calculateOffset(Vector2 delta) const;
  bool localPoint(Vector2 screen, Vector2& out) const;
  void setContentPosition(Vector2 p);
  Ref<RectTransform> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 1;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_;
  Vector2 prevPosition_;
  Bounds prevView_, prevContent_;
  bool havePrev_ = false;
  Signal<Vector2> onValueChanged_;
};

}  // namespace engine
