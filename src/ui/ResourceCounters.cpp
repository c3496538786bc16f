/*
 * Connects the on-screen counters to the stores they display: getValue reads the store anew on
 * each call, so no amount is cached here. Taps on crystals, diamonds and gold share one helper
 * that turns the lobby pager, while a stamina tap goes to the global canvas.
 */
#include "ui/ResourceCounters.h"

#include "core/CommonUtils.h"
#include "data/Currencies.h"
#include "data/QuestData.h"
#include "data/StaminaStore.h"
#include "engine/core/Log.h"
#include "lobby/LobbyMainPanel.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"
#include "ui/Texts.h"

namespace game {

namespace {

// The lobby's world page; a battle has no pager, and there the tap only logs.
void goToLobbyStartPage(const engine::Behaviour& counter) {
  if (const engine::Ref<LobbyMainPanel> pager = LobbyMainPanel::instance()) {
    pager->goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
    return;
  }
  engine::log::warning(CommonUtils::GetString(Texts::tapWithoutLobbyPager, counter.object().name()));
}

}  // namespace

int UiResourceCoin::getValue() { return CoinResource::value(); }

int UiResourceCrystal::getValue() { return CrystalResource::value(); }
void UiResourceCrystal::onClick() { goToLobbyStartPage(*this); }

int UiResourceDiamond::getValue() { return DiamondResource::value(); }
void UiResourceDiamond::onClick() { goToLobbyStartPage(*this); }

BigNumber UiResourceBigCoin::getValue() { return BigCoinResource::value(); }
void UiResourceBigCoin::onClick() { goToLobbyStartPage(*this); }

int UiResourceHammer::getValue() { return HammerResource::value(); }
// Replaces the base redraw, since this counter shows a coloured pair instead of a single number.
void UiResourceHammer::refresh() { detail::showText(textValue, hammerText(getValue())); }
// Exactly enough counts as enough: 9 is drawn as 9 against 10 with colorNotEnough, 10 against 10
// with colorEnough.
std::string UiResourceHammer::hammerText(int value) {
  const std::string_view markup = value < hammersPerUse ? GameConstants::colorNotEnough : GameConstants::colorEnough;
  return CommonUtils::FormatString(Texts::hammerCounterFormat, markup, value, hammersPerUse);
}

int UiResourceMilestoneQuest::getValue() { return QuestData::getClaimedDailyQuestStar(); }

int UiResourceStamina::getValue() { return StaminaStore::stamina(); }
void UiResourceStamina::onClick() {
  // With no global canvas the tap does nothing.
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina();
}

}  // namespace game
