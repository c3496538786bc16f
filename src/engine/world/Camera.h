#pragma once
// Orthographic camera. It looks along +z from its transform's position; the view is
// 2 * orthographicSize high and aspect times that wide.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
namespace detail {
/// The list of cameras of an engine (installed with the engine's modules).
void installCameraRegistry(Engine&);
}  // namespace detail

enum class CameraClearFlags : std::uint8_t { SolidColor, DepthOnly, Nothing };

class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  /// The first live camera tagged "MainCamera", in creation order; nullptr when none.
  static Camera* main();
  /// Every camera not torn down, in creation order.
  static const std::vector<Camera*>& all();

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s) { orthographicSize_ = s; }
  /// Screen width / height, scaled by the viewport rect.
  float aspect() const;
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { background_ = c; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(std::uint32_t m) { cullingMask_ = m; }
  bool seesLayer(int layer) const { return (cullingMask_ >> layer) & 1u; }
  /// Normalised viewport rect (default 0, 0, 1, 1).
  Rect rect() const { return viewport_; }
  void setRect(Rect r) { viewport_ = r; }
  /// The camera's screen rectangle in pixels.
  Rect pixelRect() const;

  /// z of a screen or viewport point is the distance along the view direction (negative behind).
  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 screenToWorldPoint(Vector3 screen) const;

 private:
  float orthographicSize_ = 5.f;
  float depth_ = 0.f;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_{0.19f, 0.3f, 0.47f, 1.f};
  std::uint32_t cullingMask_ = 0xFFFFFFFFu;
  Rect viewport_{0, 0, 1, 1};
};

}  // namespace engine
