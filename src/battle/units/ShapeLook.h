#pragma once
// ShapeLook: how a unit, building or pick-up looks until it has art: a plain rectangle of its size
// and colour (a sprite without an image), or its outline, with a white label above it, readable
// on the 1080 x 1920 screen.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

struct ShapeLook {
  engine::Color color = engine::Color::white();
  engine::Vector2 size{1, 1};
  /// Drawn above the shape; empty: none.
  std::string label;
  /// Only the edge is drawn (a slot's ground).
  bool outline = false;
  /// The shape's place on its parent.
  engine::Vector2 offset{};

  /// The label's height in world units: 0.32 is about 34 px with the battle camera.
  static constexpr float labelHeight = 0.32f;
  static constexpr int labelFontSize = 32;

  /// A "Body" child drawing the shape (its renderer is the model's mesh) and a "Label" child.
  engine::SpriteRenderer& build(engine::SceneObject& parent) const;
  /// A white world text of the label's height under parent, centred at y.
  static engine::WorldText& addLabel(engine::SceneObject& parent, std::string_view name, std::string_view text, float y);
  /// A sprite without an image of that size: the window draws it as a plain rectangle.
  static void setPlain(engine::SpriteRenderer& renderer, engine::Vector2 size, engine::Color color);
  /// "#RRGGBB" or "#RRGGBBAA".
  static std::optional<engine::Color> parseColor(std::string_view text);
};

}  // namespace game
