#pragma once
// Components that adapt one object to the real screen, each acting once when its object starts
// (some one frame later, once the layout has settled). They read the screen model of Device and
// the scale ratios of UiWidthScaler.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace game {

/// When created: size = the canvas size that keeps the design height (Device's height-matched size).
class CanvasWorldFitter : public engine::Behaviour {
 protected:
  void awake() override;
};

/// On its first frame: the canvas size in design units (taller on a narrow screen, wider on a
/// wide one; untouched at the design aspect).
class ScaledSizeFitter : public engine::Behaviour {
 protected:
  void start() override;
};

/// One frame after its first frame: the width and/or height of the parent.
class ParentSizeFitter : public engine::Behaviour {
 public:
  bool fitWidth = false;
  bool fitHeight = false;

 protected:
  void start() override;

 private:
  engine::Routine fitDelayed();
};

/// Sizes an image to cover the reference area at its sprite's aspect, overflowing in one direction.
class ImageSizeFitter : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  /// Fit when the object starts.
  bool autoFit = true;
  /// Wait one frame before that fit.
  bool autoFitDelayed = true;
  /// The reference is the parent's rectangle; false: Device's height-matched canvas size.
  bool matchFromParent = true;

  /// Builder wiring: the image on the same object.
  void wireDefaults();
  /// Picks the covering side by the screen's aspect against the sprite's.
  void fit();

 protected:
  void start() override;
};

enum class FitAxis : std::int32_t { Width = 0, Height = 1 };

/// Fills one dimension of the reference and keeps the rectangle's own aspect.
class PreserveRectAspectWhileFittingSize : public engine::Behaviour {
 public:
  FitAxis sizeToFit = FitAxis::Width;
  bool fitDelayed = true;
  bool matchFromParent = true;

 protected:
  void start() override;

 private:
  void fit();
};

/// A vertically scaled panel that keeps its gaps to the top and bottom on a canvas taller than the
/// design: one frame after its first frame its height grows to the canvas less both gaps.
class SelfScaledHeightMatcher : public engine::Behaviour {
 protected:
  void start() override;

 private:
  void match();
};

enum class AnchorDirection : std::int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

/// When created, puts a world object on one edge of a camera's view, anchorOffset inwards; the
/// other coordinates are kept.
class AnchorNonCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> targetCamera;
  /// World units.
  float anchorOffset = 0;
  AnchorDirection anchorDirection = AnchorDirection::None;

 protected:
  void awake() override;
};

}  // namespace game
