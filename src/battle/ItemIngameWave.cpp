#include "battle/ItemIngameWave.h"

#include <string>

#include "data/config/RoundInfo.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ItemNode.h"

namespace game {

void ItemIngameWave::setData(int index, const RoundInfo& roundInfo) {
  waveIndex = index;
  if (ItemNode* node = nodeNormalBoss.get()) node->setPositive(!roundInfo.roundBoss);
  if (!roundInfo.roundBoss)
    if (engine::Text* text = textWave.get()) text->setText(std::to_string(index + 1));
  if (engine::SceneObject* marker = markerSpawned.get()) marker->setActive(false);
}

void ItemIngameWave::buildTemplate(engine::SceneObject& root) {
  root.setName("ItemIngameWave");
  auto& rect = static_cast<engine::RectTransform&>(root.transform());
  rect.setSizeDelta({90, 90});
  engine::Image& normal = engine::ui::image(rect, "Normal", {0.85f, 0.85f, 0.85f, 1}, {80, 80});
  engine::Text& number = engine::ui::text(normal.transform(), "Number", "", 44, engine::TextAnchor::MiddleCenter, {80, 80});
  engine::Image& boss = engine::ui::image(rect, "Boss", {0.8f, 0.15f, 0.15f, 1}, {90, 90});
  engine::Image& lit = engine::ui::image(rect, "Spawned", {1, 0.8f, 0.2f, 0.6f}, {96, 96});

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
