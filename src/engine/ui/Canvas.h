#pragma once
// The root of a UI tree. Screen-space canvases size themselves from the screen through the scaler
// and sit in front of their camera (or, with no camera, in screen pixels); world-space canvases
// keep the transform they are given.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Camera;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScaleMode : std::uint8_t { Expand, MatchWidthOrHeight, ConstantPixelSize };

class Canvas : public Behaviour {
 public:
  Canvas();
  RenderMode renderMode() const { return mode_; }
  void setRenderMode(RenderMode m);
  void setScreenSpaceCamera(Camera& camera, float planeDistance = 100.f);
  void setWorldSpace(Camera* eventCamera = nullptr);
  Camera* worldCamera() const { return camera_.get(); }
  float planeDistance() const { return planeDistance_; }

  Vector2 referenceResolution() const { return reference_; }
  void setReferenceResolution(Vector2 r);
  ScaleMode scaleMode() const { return scaleMode_; }
  float matchWidthOrHeight() const { return match_; }
  void setScaleMode(ScaleMode m, float match = 0);
  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// Canvas size in canvas units (screen size / scale factor).
  Vector2 canvasSize() const;

  const std::string& sortingLayerName() const { return sortingLayer_; }
  void setSortingLayerName(std::string n) { sortingLayer_ = std::move(n); }
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  void setSortingLayerIndex(int i) { sortingLayerIndex_ = i; }
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int o) { sortingOrder_ = o; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool on) { overrideSorting_ = on; }
  /// Root canvases and nested canvases that sort on their own.
  bool sortsOnItsOwn() const;
  bool isRootCanvas() const;
  /// The root canvas this one belongs to (itself for a root).
  Canvas& rootCanvas();
  std::uint64_t creationIndex() const { return creation_; }

  /// Places a screen-space root canvas now (also done at the start of each render phase).
  void updatePlacement();
  /// Maps a world point of this canvas's tree to screen pixels (z = distance along the view).
  Vector3 worldToScreen(Vector3 world);
  Vector3 screenToWorld(Vector2 screen);
  /// The camera that draws this canvas (nullptr for an overlay).
  Camera* drawingCamera();

 protected:
  void engineAwake() override;
  void engineDestroy() override;
  void engineEnable() override;

 private:
  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100.f;
  Vector2 reference_{1080.f, 1920.f};
  ScaleMode scaleMode_ = ScaleMode::Expand;
  float match_ = 0;
  std::string sortingLayer_ = "Default";
  int sortingLayerIndex_ = 0;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::uint64_t creation_ = 0;
};

/// Multiplies alpha into its subtree and can make it non-interactable or transparent to touches.
class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = Mathf::clamp01(a); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool ignoreParentGroups() const { return ignoreParent_; }
  void setIgnoreParentGroups(bool on) { ignoreParent_ = on; }

 protected:
  void engineAwake() override;
  void engineDestroy() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParent_ = false;
};

/// Clips the drawing and hit testing of its descendants to its rect.
class Mask : public Behaviour {
 public:
  bool showMaskGraphic() const { return showGraphic_; }
  void setShowMaskGraphic(bool on) { showGraphic_ = on; }

 protected:
  void engineAwake() override;
  void engineDestroy() override;

 private:
  bool showGraphic_ = true;
};

/// Whether the groups above o (and o's own) allow interaction.
bool groupsAllowInteraction(const SceneObject& o);

}  // namespace engine
