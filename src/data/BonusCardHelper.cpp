/*
 * Answers questions about bonus cards from their assets and a fixed price table, and carries a
 * point from the main camera's view to the popup canvas. The functions keep no state of their own
 * and do not depend on one another.
 */
#include "data/BonusCardHelper.h"

#include "core/CommonUtils.h"
#include "data/Texts.h"
#include "data/config/BonusCardAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/world/Camera.h"
#include "ui/CanvasGlobal.h"

namespace game::BonusCardHelper {

std::string getDescription(const BonusCardAsset& card) { return card.valueFormation.getFormattedContent(); }

float getFirstValueBuff(BonusCardType type) {
  const AssetRef<BonusCardAsset> card = findFirst(PersistenceAsset::instance()->listBonusCardAsset,
                                                  [type](const BonusCardAsset& c) { return c.cardId == type; });
  if (!card) {
    engine::log::error(CommonUtils::GetString(Texts::bonusCardMissing, type));
    // The caller gets a buff of 0 and carries on; only the log tells a missing card from one whose
    // value is 0.
    return 0;
  }
  return card->valueFormation.firstValue();
}

std::int32_t getPrice(BonusCardType type) {
  switch (type) {
    case BonusCardType::Move1Tile: return 50;
    case BonusCardType::Move2Tile: return 100;
    case BonusCardType::Move3Tile: return 150;
    case BonusCardType::Move4Tile: return 200;
    case BonusCardType::Move5Tile: return 250;
    case BonusCardType::Move6Tile: return 300;
    case BonusCardType::Healing: return 400;
    case BonusCardType::Revival: return 600;
    case BonusCardType::Discount: return 500;
    case BonusCardType::Gold: return 100;
    case BonusCardType::Diamond: return 150;
    default: return 0;
  }
}

engine::Vector3 swapPos(engine::Vector3 worldPoint) {
  const engine::Camera* main = engine::Camera::main();
  if (!main) return worldPoint;
  // The screen position is the link between the two cameras: the main camera projects the point
  // onto the screen, and the canvas camera turns that position back into a world point of its own.
  const engine::Vector3 screen = main->worldToScreenPoint(worldPoint);
  CanvasGlobal* canvas = CanvasGlobal::existing();
  const engine::Camera* canvasCamera = canvas ? canvas->canvasCamera.get() : nullptr;
  return canvasCamera ? canvasCamera->screenToWorldPoint(screen) : screen;
}

}  // namespace game::BonusCardHelper
