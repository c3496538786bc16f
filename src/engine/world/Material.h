#pragma once
// Shader kind, named colours and floats, main texture offset and scale, render queue.
// Made in code or read from `.mat.json`:
//   {"shader": "Default|Greyscale|Additive", "colors": {"_Color": [r, g, b, a]},
//    "floats": {"_Amount": 0.5}, "textureOffset": [x, y], "textureScale": [x, y], "renderQueue": 3000}
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  enum class Shader { Default, Greyscale, Additive };
  Material() = default;
  explicit Material(Shader s) : shader_(s) {}

  static std::shared_ptr<Material> fromJson(std::string_view text, std::string name = {});
  static std::shared_ptr<Material> fromFile(const std::string& path);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Shader shader() const { return shader_; }
  void setShader(Shader s) { shader_ = s; }
  /// Named colours; "_Color" is white until set.
  Color color(std::string_view name = "_Color") const;
  void setColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
  bool hasColor(std::string_view name) const { return colors_.count(std::string(name)) > 0; }
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  bool hasFloat(std::string_view name) const { return floats_.count(std::string(name)) > 0; }
  Vector2 textureOffset() const { return offset_; }
  void setTextureOffset(Vector2 o) { offset_ = o; }
  Vector2 textureScale() const { return scale_; }
  void setTextureScale(Vector2 s) { scale_ = s; }
  int renderQueue() const { return renderQueue_; }
  void setRenderQueue(int q) { renderQueue_ = q; }

 private:
  std::string name_;
  Shader shader_ = Shader::Default;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  Vector2 offset_{0, 0};
  Vector2 scale_{1, 1};
  int renderQueue_ = 3000;
};

}  // namespace engine
