/*
 * Builds placeholder visuals from code: build hangs a body under the parent, adds an edge line for
 * outlined shapes and a label when there is text. setPlain and addLabel do the drawing set-up and
 * can be called on their own, while parseColor turns hex text into a colour.
 */
#include "battle/units/ShapeLook.h"

#include "battle/units/SortingRenderer.h"
#include "engine/core/Object.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "ui/Palette.h"

namespace game {

namespace {
constexpr float outlineWidth = 0.08f;
constexpr float labelGap = 0.3f;
}  // namespace

engine::SpriteRenderer& ShapeLook::build(engine::SceneObject& parent) const {
  engine::Ref<engine::SceneObject> body = engine::SceneObject::create("Body", &parent.transform());
  body->transform().setLocalPosition({offset.x, offset.y, 0});
  auto& sprite = body->addComponent<engine::SpriteRenderer>();
  // An outlined shape still gets its sprite, only fully transparent, because build returns that
  // renderer in both cases.
  setPlain(sprite, size, outline ? engine::Color::clear() : color);
  if (outline) {
    auto& edge = body->addComponent<engine::LineRenderer>();
    const float x = size.x / 2, y = size.y / 2;
    edge.setUseWorldSpace(false);
    // The first corner is repeated as a fifth point to close the rectangle. The points are in
    // local space, so the edge moves with the body.
    edge.setPositions({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {-x, -y, 0}});
    edge.setWidths(outlineWidth, outlineWidth);
    edge.setColors(color, color);
  }
  body->addComponent<SortingRenderer>();
  // A shape 2 units high with no offset gets its label at 0 + 1 + 0.3 = 1.3.
  if (!label.empty()) addLabel(parent, "Label", label, offset.y + size.y / 2 + labelGap);
  return sprite;
}

engine::WorldText& ShapeLook::addLabel(engine::SceneObject& parent, std::string_view name, std::string_view text, float y) {
  engine::Ref<engine::SceneObject> holder = engine::SceneObject::create(std::string(name), &parent.transform());
  holder->transform().setLocalPosition({0, y, 0});
  auto& world = holder->addComponent<engine::WorldText>();
  world.setText(std::string(text));
  world.setFontSize(labelFontSize);
  // Dividing by the font size keeps the world height fixed: 0.32 / 32 = 0.01 per font unit, so a
  // larger font size would not enlarge the label.
  world.setCharacterSize(labelHeight / static_cast<float>(labelFontSize));
  world.setAnchor(engine::WorldText::Anchor::MiddleCenter);
  world.setAlignment(engine::WorldText::Alignment::Center);
  world.setColor(Palette::label);
  return world;
}

void ShapeLook::setPlain(engine::SpriteRenderer& renderer, engine::Vector2 size, engine::Color color) {
  constexpr float pixelsPerUnit = 100;
  // The rectangle is in pixels: a size of 2 x 1 becomes 200 x 100, which at 100 pixels per unit is
  // 2 x 1 units again, centred on its pivot.
  renderer.setSprite(engine::Sprite::create(nullptr, engine::Rect(0, 0, size.x * pixelsPerUnit, size.y * pixelsPerUnit),
                                            {0.5f, 0.5f}, pixelsPerUnit));
  renderer.setSize(size);
  renderer.setColor(color);
}

std::optional<engine::Color> ShapeLook::parseColor(std::string_view text) {
  // Allowing just these two lengths also keeps the loop below in bounds, since it reads digits in
  // pairs after the '#'.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha starts at 1, so the six-digit form comes out opaque.
  float parts[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int hi = hex(text[i + 1]), lo = hex(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // i steps by 2, so i / 2 picks the channel: "#FF8000" gives 255 / 255 = 1, 128 / 255 = about
    // 0.502, and 0.
    parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace game
