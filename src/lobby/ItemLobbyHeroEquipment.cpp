/*
 * Draws one equipment slot and sells its next level. refreshSlot reads power, price and level
 * afresh and keeps the price in price_, which onClickToUpgrade later spends. A successful purchase
 * calls refreshSlot again, so the next tap pays the new price. Slots 4 and 5 have texts only; the
 * frame, the icon model and the lock marker are handled for slots 1 to 3.
 */
#include "lobby/ItemLobbyHeroEquipment.h"

#include <algorithm>
#include <string>

#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "core/SceneObjectExtensions.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/TrailRenderer.h"
#include "lobby/HeroTexts.h"
#include "lobby/LobbyResourceHolder.h"
#include "meta/PopupGuideGold.h"
#include "ui/CanvasGlobal.h"
#include "ui/IMarkerManager.h"

namespace game {

namespace {

constexpr int kSlotPet = 3;
constexpr int kSlotAttackPower = 4;
constexpr int kSlotLog = 5;

// A pet's path is root, pet and level; a weapon's has two more parts, and a slot that is neither
// pet nor melee takes the ranged one.
engine::Asset<engine::Template> loadIcon(int slotId, int iconLevel) {
  const std::string n = std::to_string(iconLevel);
  if (slotId == kSlotPet) return ResourceLoader::load({Texts::equipmentIconRoot, Texts::equipmentIconPet, n});
  return ResourceLoader::load({Texts::equipmentIconRoot, Texts::equipmentIconEquipment, Texts::equipmentIconWeapon,
                               slotId == HeroProgressData::upgradeMelee ? Texts::equipmentIconMelee
                                                                        : Texts::equipmentIconRanged,
                               n});
}

}  // namespace

void ItemLobbyHeroEquipment::setData(int catId) {
  slotId_ = catId;
  refreshSlot();
}

void ItemLobbyHeroEquipment::refreshSlot() {
  const BigNumber power = BattleSession::getEquipmentPower(slotId_);
  if (engine::Text* t = textPower.get()) {
    // The log slot's power is a fraction shown as a percentage: 0.25 is printed as 25.
    if (slotId_ == kSlotLog)
      t->setText(CommonUtils::FormatString(Texts::heroEquipmentPercentFormat, power.toValueFloat() * 100.f));
    else
      t->setText(power.toString());
  }
  price_ = BattleSession::getEquipmentPrice(slotId_);
  if (engine::Text* t = textPrice.get()) t->setText(price_.toString());

  const int level = HeroProgressData::heroUpgradeLevels().getLevel(slotId_, 0);
  if (engine::Text* t = textLevel.get()) {
    t->setText(CommonUtils::FormatString(Texts::heroEquipmentLevelFormat, level));
    t->object().setActive(level > 0);
  }
  // This also stops an id outside 1 to 5, such as the initial 0, before an icon path is built from
  // it.
  if (slotId_ == kSlotAttackPower || slotId_ == kSlotLog || slotId_ < 1 || slotId_ > kSlotLog) return;

  const bool owned = level > 0;
  if (engine::Image* f = frame.get()) {
    LobbyResourceHolder* holder = LobbyResourceHolder::instance();
    f->setMaterial(owned || !holder ? nullptr : holder->grayScaleMaterial);
  }
  // The floor of 1 lets a slot that was never bought preview the first model.
  const int iconLevel = std::max(1, HeroProgressData::getMaxPreviewLevel(slotId_));
  if (engine::Transform* holderT = iconHolder.get()) {
    // The old model goes at once, so the trail found below is the new model's.
    while (holderT->childCount() > 0) engine::destroyImmediate(holderT->child(0).object());
    if (auto icon = loadIcon(slotId_, iconLevel)) {
      engine::instantiate(icon, holderT);
      shownIconLevel_ = iconLevel;
      if (auto* trail = holderT->object().getComponentInChildren<engine::TrailRenderer>(engine::Search::IncludeInactive))
        engine::destroy(*trail);
    }
  }
  if (IMarkerManager* markers = SceneObjectExtensions::getMarkerManager(object())) markers->setMarkerLocked(!owned);
}

void ItemLobbyHeroEquipment::onClickToUpgrade() {
  // tryToConsume both tests and takes the gold, so the level rises only after the payment went
  // through.
  if (!BigCoinResource::tryToConsume(price_)) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupGuideGold>(Texts::popupGuideGoldId);
    return;
  }
  const int level = HeroProgressData::heroUpgradeLevels().upgrade(slotId_);
  // Traced before refreshSlot, which overwrites price_ with the price of the following level; here
  // it is still the price paid.
  engine::trace::emit(Texts::traceHeroEquipment, {{"slot", slotId_}, {"level", level}, {"price", price_.toString()}});
  refreshSlot();
  // Raised last, when gold and level have both changed, so listeners judge the new state.
  CheckNotificationEvent::trigger();
}

}  // namespace game
