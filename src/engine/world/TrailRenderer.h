#pragma once
// Leaves a trail behind its object: samples the position once per frame (in the render phase)
// while emitting and live, and drops points older than time().
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class TrailRenderer : public Renderer, private detail::WorldTicked {
 public:
  struct Point {
    Vector3 position;
    double time;  // scaled game time of the sample
  };
  TrailRenderer() = default;
  float time() const { return time_; }
  void setTime(float t) { time_ = t; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setWidths(float start, float end) { startWidth_ = start, endWidth_ = end; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool emitting() const { return emitting_; }
  void setEmitting(bool on) { emitting_ = on; }
  /// A new point is added once the object moved farther than this from the last one.
  float minVertexDistance() const { return minVertexDistance_; }
  void setMinVertexDistance(float d) { minVertexDistance_ = d; }
  void clear() { points_.clear(); }
  const std::vector<Point>& points() const { return points_; }
  Bounds bounds() const override;

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  void worldTick() override;
  std::vector<Point> points_;
  float time_ = 1;
  float startWidth_ = 0.1f, endWidth_ = 0;
  Color color_ = Color::white();
  bool emitting_ = true;
  float minVertexDistance_ = 0;
};

}  // namespace engine
