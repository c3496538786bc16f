#pragma once
// Draws a sprite: colour, flips, and Simple or Sliced (nine-slice to a size) mode.
#include <memory>

#include "engine/core/Math.h"
#include "engine/world/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced };
  SpriteRenderer() = default;
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool on) { flipX_ = on; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool on) { flipY_ = on; }
  DrawMode drawMode() const { return mode_; }
  void setDrawMode(DrawMode m) { mode_ = m; }
  /// World size in Sliced mode (Simple uses the sprite's own size).
  Vector2 size() const { return size_; }
  void setSize(Vector2 s) { size_ = s; }
  Bounds bounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  DrawMode mode_ = DrawMode::Simple;
  Vector2 size_{1, 1};
};

}  // namespace engine
