#pragma once
// Pointer events and the handler interfaces the EventSystem calls.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

struct PointerEvent {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;
  bool dragging = false;
  Ref<SceneObject> pointerPress;   // the object that got the down
  Ref<SceneObject> pointerDrag;    // the object receiving drags
  Ref<SceneObject> hit;            // what the pointer is over now
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void onPointerDown(PointerEvent&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void onPointerUp(PointerEvent&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void onPointerClick(PointerEvent&) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEvent&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void onBeginDrag(PointerEvent&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void onDrag(PointerEvent&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void onEndDrag(PointerEvent&) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void onPointerEnter(PointerEvent&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void onPointerExit(PointerEvent&) = 0; };

}  // namespace engine
