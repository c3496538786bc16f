/*
 * Holds the points, widths and colours of a line as plain values that setters replace and getters
 * hand back. Nothing derived is cached here, so a change shows up at the next read.
 */
#pragma once
// A polyline through positions (world or local space) with widths and colours.
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer() = default;
  // A reference to the live list: a later setPositions or setPosition changes what the caller sees
  // through it, so copy it to keep a snapshot.
  const std::vector<Vector3>& positions() const { return positions_; }
  void setPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Replaces an existing point only and ignores any other index, so it cannot grow the line: with
  // 3 points, index 3 or -1 does nothing.
  void setPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<std::size_t>(i)] = p;
  }
  bool useWorldSpace() const { return worldSpace_; }
  void setUseWorldSpace(bool on) { worldSpace_ = on; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setWidths(float start, float end) { startWidth_ = start, endWidth_ = end; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void setColors(Color start, Color end) { startColor_ = start, endColor_ = end; }
  /// The positions in world space.
  std::vector<Vector3> worldPositions() const;
  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
  bool worldSpace_ = true;
  float startWidth_ = 0.1f, endWidth_ = 0.1f;
  Color startColor_ = Color::white(), endColor_ = Color::white();
};

}  // namespace engine
