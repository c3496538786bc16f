#pragma once
// A UI transform: a rectangle placed by anchors in its parent's rectangle.
//   size = parent size * (anchorMax - anchorMin) + sizeDelta
//   local position = parent-rect point at anchorMin + (anchorMax - anchorMin) * pivot, + anchoredPosition
#include <array>
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Mask;
class Canvas;
class Selectable;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;

enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
 public:
  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  /// Derived from the local position, so moving the transform moves the anchored position too.
  Vector2 anchoredPosition() const;
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;

  void setAnchorMin(Vector2 v);
  void setAnchorMax(Vector2 v);
  void setAnchors(Vector2 min, Vector2 max);
  void setPivot(Vector2 v);
  void setSizeDelta(Vector2 v);
  void setAnchoredPosition(Vector2 v);
  void setOffsetMin(Vector2 v);
  void setOffsetMax(Vector2 v);
  /// Fills the parent (anchors 0..1, zero offsets).
  void stretch();
  /// Sets the rect size on one axis keeping the anchors (sizeDelta absorbs the difference).
  void setSizeWithCurrentAnchors(Axis axis, float size);

  /// The rectangle in local space: (-pivot * size, size).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  /// Corners in world units: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  RectTransform* parentRect() const;

  // Components that register themselves for the UI walks (one of each per object).
  Graphic* graphic() const { return graphic_; }
  CanvasGroup* canvasGroup() const { return group_; }
  Mask* mask() const { return mask_; }
  Canvas* canvas() const { return canvas_; }
  LayoutGroup* layoutGroup() const { return layoutGroup_; }
  ContentSizeFitter* sizeFitter() const { return fitter_; }
  LayoutElement* layoutElement() const { return element_; }

 protected:
  void parentChanged() override;

 private:
  friend class Graphic;
  friend class CanvasGroup;
  friend class Mask;
  friend class Canvas;
  friend class LayoutGroup;
  friend class ContentSizeFitter;
  friend class LayoutElement;
  friend class SceneObject;
  Vector2 anchorReference() const;
  Vector2 parentSize() const;
  /// Applies a change of this rect, keeping the anchored positions of self and children.
  template <class F>
  void change(F&& f);
  /// The parent's local rect changed from oldRect to newRect: keeps this rect's anchored position
  /// and sizeDelta, moving and resizing it (and its children) as its anchors say.
  void parentRectChanged(const Rect& oldRect, const Rect& newRect);
  void place(Vector2 anchored);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  Graphic* graphic_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Mask* mask_ = nullptr;
  Canvas* canvas_ = nullptr;
  LayoutGroup* layoutGroup_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
  LayoutElement* element_ = nullptr;
};

/// The rect transform of an object, or nullptr when it has a plain Transform.
RectTransform* rectOf(SceneObject& o);
RectTransform* rectOf(Transform& t);

}  // namespace engine
