/*
 * Builds small views under a parent, hands them back as Refs, and empties or counts a parent's
 * children.
 */
#include "lobby/BuildViews.h"

#include "engine/core/Object.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game::BuildViews {

engine::Ref<engine::Image> image(engine::Transform& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  engine::Image& img = engine::ui::image(parent, name, engine::Color::white(), size);
  engine::rectOf(img.object())->setAnchoredPosition(at);
  return engine::Ref<engine::Image>(img);
}

engine::Ref<engine::Text> text(engine::Transform& parent, const char* name, engine::Vector2 at, int fontSize,
                               engine::Color color) {
  return engine::Ref<engine::Text>(Widgets::label(parent, name, "", at, fontSize, {420, 60}, color));
}

// The ItemNode sits on Up, not on the group, and is wired once Up and Down both exist. upDown and
// value are outputs: what they held before is overwritten.
engine::Ref<engine::SceneObject> compareGroup(engine::Transform& parent, const char* name, engine::Vector2 at,
                                              engine::Ref<ItemNode>& upDown, engine::Ref<engine::Text>& value) {
  engine::Ref<engine::SceneObject> group = engine::SceneObject::createUi(name, &parent);
  engine::rectOf(*group)->setAnchoredPosition(at);
  engine::Ref<engine::SceneObject> up = engine::SceneObject::createUi("Up", &group->transform());
  engine::SceneObject::createUi("Down", &group->transform());
  auto& node = up->addComponent<ItemNode>();
  node.wireDefaults();
  upDown = engine::Ref<ItemNode>(node);
  value = text(group->transform(), "Value", {120, 0}, 32);
  return group;
}

}  // namespace game::BuildViews

namespace game::BuildViews {

void clearChildren(engine::Transform& parent) {
  // Walks from the last child down (three children: 2, 1, 0), so a child leaving the list cannot
  // shift those still to be visited.
  for (int i = parent.childCount(); i-- > 0;) {
    engine::SceneObject& child = parent.child(i).object();
    // Destruction completes later, so the child is switched off first to vanish at once.
    child.setActive(false);
    engine::destroy(child);
  }
}

int liveChildCount(const engine::Transform& parent) {
  int count = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::SceneObject& child = parent.child(i).object();
    // Right after clearChildren this gives 0, even while childCount still includes the old
    // children.
    if (child.activeSelf() && !child.isPending()) ++count;
  }
  return count;
}

}  // namespace game::BuildViews
