/*
 * Works out the lobby's dots from saved progress and carries out the taps beside them. The
 * hero-select and hero-unlock dots read the stores at each question, while the upgrade dot answers
 * from canUpgrade, which is only as fresh as the last updateUi. The free-diamond button reads its
 * scheduler row at start and at each tap, then redraws from the count taken at the tap once the ad
 * has paid out.
 */
#include "meta/MetaLobbyAlerts.h"

#include <string>

#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "core/ResourceLoader.h"
#include "data/Currencies.h"
#include "data/HeroProgressData.h"
#include "data/IntroducedFlagStore.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/HeroAsset.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCounters.h"
#include "meta/PopupSelectHero.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/ResourceCounters.h"

namespace game {

// ---- hero select ----

bool MetaSelectHero::hasNotification() const {
  // Before the first press the dot is on whatever heroes are owned, even with no registry loaded.
  if (!HeroProgressData::hasIntroducedHeroSelecting()) return true;
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return false;
  const std::string key = HeroProgressData::instance().mPrefKey()->text();
  for (const auto& hero : registry->listHero)
    if (hero && HeroProgressData::level().isOwned(hero->id()) &&
        !IntroducedFlagStore::hasIntroduced(key, HeroProgressData::listDefaultId(), hero->id()))
      return true;
  return false;
}

void MetaSelectHero::onClick() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopup<PopupSelectHero>();
  // The flag is set before the event goes out, so a recount it sets off no longer stops at the
  // first-press rule.
  HeroProgressData::setIntroducedHeroSelecting();
  CheckNotificationEvent::trigger();
}

// ---- hero unlock ----

bool MetaUnlockAlert::hasNotification() const {
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return false;
  const int reached = StageProgressData::reachedIndex();
  for (const auto& asset : registry->listHeroUnlockingAsset) {
    // List order decides. With stage 4 reached, an entry for stage 6 and an owned hero are passed
    // over; if the next costs 500 and 300 gold is held, the answer is false, though a later hero
    // costs 200.
    if (!asset || asset->requiredStage > reached || HeroProgressData::level().isOwned(asset->heroId)) continue;
    // Only the first candidate counts, even when a later one is cheaper.
    return BigCoinResource::value() >= HeroProgressData::getUnlockingPrice(*asset);
  }
  return false;
}

// ---- equipment upgrade ----

void MetaUpgradeAlert::updateUi() {
  // Cleared first, so a dot goes out once the gold has been spent.
  canUpgrade = false;
  const BigNumber& gold = BigCoinResource::value();
  for (int category = 1; category <= 5; ++category)
    if (gold >= BattleSession::getEquipmentPrice(category)) {
      canUpgrade = true;
      break;
    }
}

// ---- free diamonds ----

namespace {
int freeViewsLeft() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DiamondLobbyFree).availableCount; }
}  // namespace

void GetFreeDiamondMeta::start() {
  updateCountLeft(freeViewsLeft());
  if (engine::Text* menu = textMenu.get()) menu->setText(std::to_string(diamondsPerView));
}

void GetFreeDiamondMeta::onClick() {
  const int left = freeViewsLeft();
  if (left <= 0) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(Texts::freeDiamondNoneLeft, 1.5f);
    return;
  }
  // The ad ends long after the tap, when this button may already be destroyed, so the callback
  // holds a Ref and tests it.
  engine::Ref<GetFreeDiamondMeta> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::lobbyFreeDiamondAdPlacement,
      [self, left] {
        // Diamonds and the used view are booked before the test of self: the player is paid even
        // if the lobby has gone. Only the counter animation and the label need the button.
        DiamondResource::update(diamondsPerView, true, true);
        TimedRewardScheduler::countToNextReward(TimedRewardId::DiamondLobbyFree, 1);
        engine::trace::emit(Texts::traceLobbyFreeDiamondClaim, {{"left", left - 1}});
        if (!self) return;
        if (UiResourceDiamond* counter = UiResourceDiamond::instance())
          counter->tweenValueVisually(self->transform().position(), nullptr, nullptr);
        // Uses the count from the tap: with 3 left then, the label now shows 2 of 5.
        self->updateCountLeft(left - 1);
      },
      nullptr);
}

void GetFreeDiamondMeta::updateCountLeft(int left) {
  if (engine::SceneObject* shine = fxShine.get()) shine->setActive(left > 0);
  if (engine::SceneObject* group = groupCount.get()) group->setActive(left > 0);
  // The text is written at zero too, although the group was just hidden.
  if (engine::Text* text = textCountLeft.get()) text->setText(engine::format(Texts::freeDiamondCountFormat, left, viewsPerDay));
}

// ---- scene switch, discount card ----

void MetaSwitchScene::changeScene() {
  if (engine::SceneObject* page = pageWorld.get()) page->setActive(false);
  if (engine::SceneObject* top = uiTopLayer.get()) top->setActive(false);
  // The cover is up before the stage is entered, so the hidden lobby layers leave no bare screen.
  if (engine::SceneObject* cover = background.get()) cover->setActive(true);
  BattleSession::checkToEnterGameStage(StageProgressData::currentStageIndex());
}

void MetaDiscountCard::showDiscountCard(std::function<void()> action) {
  auto effect = ResourceLoader::getVfxBonusDiscountCard(Texts::discountCardEffectPath);
  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Transform* parent = canvas ? canvas->canvasTransform.get() : nullptr;
  engine::Ref<VfxBonusDiscountCard> card = effect ? engine::instantiate(effect, parent) : engine::Ref<VfxBonusDiscountCard>();
  // With no template or no instance, the method logs and returns without running action.
  if (!card) {
    engine::log::warning("MetaDiscountCard: no effect template at " + std::string(Texts::discountCardEffectPath));
    return;
  }
  card->startAnim(std::move(action));
}

}  // namespace game
