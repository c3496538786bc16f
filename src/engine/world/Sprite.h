#pragma once
// A region of a texture with a pivot, a scale (pixels per unit) and a nine-slice border.
// A `<image>.sprite.json` sidecar may give {"rect": [x, y, w, h], "pivot": [x, y],
// "pixelsPerUnit": 100, "border": [left, bottom, right, top]}.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class Sprite {
 public:
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vector4 border = {});
  /// The image file and its sidecar, when present.
  static std::shared_ptr<Sprite> fromFile(const std::string& path);
  static std::shared_ptr<Sprite> fromEncoded(std::span<const std::uint8_t> bytes, std::string name = {},
                                             std::string_view sidecarJson = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Left, bottom, right, top in pixels.
  Vector4 border() const { return border_; }
  /// Size in world units.
  Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_{};
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vector4 border_{};
};

}  // namespace engine
