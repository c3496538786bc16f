#pragma once
// A sprite (or a plain rectangle of its colour) filling its rect.
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> s);
  ImageType type() const { return type_; }
  void setType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool c) { fillClockwise_ = c; }
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float a) { fillAmount_ = Mathf::clamp01(a); }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool p) { preserveAspect_ = p; }
  /// Sprite size in pixels as canvas units; (0, 0) without a sprite or a size reader.
  Vector2 nativeSize() const;
  void setNativeSize();
  float preferredLayoutSize(int axis) const override { return axis ? nativeSize().y : nativeSize().x; }

  /// How the UI reads a sprite's pixel size; the world renderers install it with Sprite.
  using SpriteSizeReader = Vector2 (*)(const Sprite&);
  static void setSpriteSizeReader(SpriteSizeReader r);

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
