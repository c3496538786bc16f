#pragma once
// DragReceiver: takes presses and drags on its object's box collider (the engine's pointer events
// on world colliders) and hands each drag movement, in screen pixels, to its listener.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class DragReceiver : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
 public:
  using Listener = std::function<void(engine::Vector3 delta)>;

  /// The collider pressed and dragged on; the one on this object unless set.
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  /// Screen positions in pixels.
  engine::Vector2 pressPosition{};
  engine::Vector2 lastPosition{};
  Listener listener;

  void setListener(Listener newListener) { listener = std::move(newListener); }

  void onPointerDown(engine::PointerEvent& event) override;
  /// The movement since the last drag event (or the press) goes to the listener.
  void onDrag(engine::PointerEvent& event) override;

 protected:
  void awake() override;
  /// The collider's height is divided by the screen-width scale; the width stays.
  void start() override;
};

}  // namespace game
