#pragma once
// Builder helpers of the build page's templates: small named views placed in a panel.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/Palette.h"

namespace engine {
class Image;
class Text;
class Transform;
class SceneObject;
}  // namespace engine

namespace game {
class ItemNode;
}

namespace game::BuildViews {

engine::Ref<engine::Image> image(engine::Transform& parent, const char* name, engine::Vector2 size, engine::Vector2 at);
/// A white text (at least 30 px; color for one on a light panel).
engine::Ref<engine::Text> text(engine::Transform& parent, const char* name, engine::Vector2 at, int fontSize = 36,
                               engine::Color color = Palette::label);
/// A group object holding an up/down node (children "Up" and "Down") and a difference text.
engine::Ref<engine::SceneObject> compareGroup(engine::Transform& parent, const char* name, engine::Vector2 at,
                                              engine::Ref<ItemNode>& upDown, engine::Ref<engine::Text>& value);

}  // namespace game::BuildViews

namespace game::BuildViews {
/// Switches off and destroys every child of parent (they are gone by the end of the frame).
void clearChildren(engine::Transform& parent);
/// The children of parent that are active and not being destroyed.
int liveChildCount(const engine::Transform& parent);
}  // namespace game::BuildViews
