#pragma once
// Base of every drawn UI element. Drawn colour = color x renderer colour x group alphas.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Material;
class RectTransform;
class Canvas;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  /// The renderer colour that cross-fades animate (white by default).
  Color rendererColor() const { return rendererColor_; }
  void setRendererColor(Color c) { rendererColor_ = c; }
  /// Animates the renderer colour to target over duration (0: at once) in the tween phase.
  void crossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb = true);
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool isCrossFading() const { return fading_; }

  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  /// Material placeholder: the world renderers' Material, kept for the backend.
  const std::shared_ptr<const Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<const Material> m) { material_ = std::move(m); }

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  /// Asks the layout of this graphic's tree to rebuild (text or sprite changes).
  void setLayoutDirty();

  /// What this graphic asks for in a layout along an axis (0: width, 1: height).
  virtual float preferredLayoutSize(int /*axis*/) const { return 0; }

  /// Advances a running cross-fade (called by the UI facility in the tween phase).
  void advanceFade(float scaledDt, float unscaledDt);

 protected:
  void engineAwake() override;
  void engineDestroy() override;

 private:
  Color color_ = Color::white();
  Color rendererColor_ = Color::white();
  Color fadeFrom_, fadeTo_;
  float fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeUnscaled_ = true;
  bool fading_ = false;
  bool raycastTarget_ = true;
  std::shared_ptr<const Material> material_;
};

}  // namespace engine
