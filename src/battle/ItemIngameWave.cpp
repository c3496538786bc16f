/*
 * Builds one marker of the wave bar and fills it for a round. buildTemplate makes the child
 * objects and stores them in the component's references; setData later works through those
 * references alone and passes over an empty one, so a marker lacking a part still takes the rest.
 */
#include "battle/ItemIngameWave.h"

#include <string>

#include "data/config/RoundInfo.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ItemNode.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

void ItemIngameWave::setData(int index, const RoundInfo& roundInfo) {
  waveIndex = index;
  if (ItemNode* node = nodeNormalBoss.get()) node->setPositive(!roundInfo.roundBoss);
  // The index counts from zero and the label from one: index 0 shows "1". A boss round leaves the
  // text as it was.
  if (!roundInfo.roundBoss)
    if (engine::Text* text = textWave.get()) text->setText(std::to_string(index + 1));
  // A marker filled a second time starts unlit again, whatever its earlier round left.
  if (engine::SceneObject* marker = markerSpawned.get()) marker->setActive(false);
}

void ItemIngameWave::buildTemplate(engine::SceneObject& root) {
  root.setName("ItemIngameWave");
  auto& rect = static_cast<engine::RectTransform&>(root.transform());
  rect.setSizeDelta({90, 90});
  // Drawn at the wave bar's small scale: the number is large enough to stay legible there.
  engine::Image& normal = engine::ui::image(rect, "Normal", Palette::blade, {80, 80});
  // The number hangs under the normal look rather than the root, so it belongs to that look alone.
  engine::Text& number = Widgets::label(normal.transform(), "Number", "", {}, 52, {80, 80}, Palette::labelDark);
  engine::Image& boss = engine::ui::image(rect, "Boss", Palette::enemy, {90, 90});
  engine::Image& lit = engine::ui::image(rect, "Spawned", Palette::rgb(255, 200, 0, 0.6f), {96, 96});

  ItemNode& node = root.addComponent<ItemNode>();
  node.itemPositive = engine::Ref<engine::SceneObject>(normal.object());
  node.itemNegative = engine::Ref<engine::SceneObject>(boss.object());
  ItemIngameWave& item = root.addComponent<ItemIngameWave>();
  item.textWave = engine::Ref<engine::Text>(number);
  item.nodeNormalBoss = engine::Ref<ItemNode>(node);
  item.markerSpawned = engine::Ref<engine::SceneObject>(lit.object());
  lit.object().setActive(false);
}

}  // namespace game
