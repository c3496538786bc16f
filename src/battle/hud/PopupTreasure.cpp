/*
 * Draws a random reward for a chest, shows it as a tile and pays it out. setData() fixes the kind
 * in rewardItem and the exact value in amount, and both claim buttons start from these two. They
 * meet in claimTreasure(), which picks the place to pay by kind, counts the quest step and closes.
 */
#include "battle/hud/PopupTreasure.h"

#include <cmath>
#include <string>

#include "battle/BattleSession.h"
#include "battle/PlayerMain.h"
#include "battle/hud/PopupLayout.h"
#include "battle/hud/Texts.h"
#include "core/ResourceLoader.h"
#include "data/QuestData.h"
#include "data/RewardService.h"
#include "data/TimedRewardId.h"
#include "data/TreasureRewardCalculator.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/AdHelper.h"
#include "ui/ItemResource.h"
#include "ui/Palette.h"

namespace game {

namespace ui = engine::ui;

namespace {
// The draw in setData() uses the bounds 0 and 3, giving indexes 0 to 2; a change to this list
// needs the upper bound changed with it.
constexpr RewardType treasureTypes[] = {RewardType::Gold, RewardType::Diamond, RewardType::Hammer};
}  // namespace

// A null asset becomes an empty package, which is enough because setData() does not read its
// argument.
void PopupTreasure::setAsset(AssetRef<PackageItem> asset) { setData(asset ? *asset : PackageItem{}); }

void PopupTreasure::setData(const PackageItem&) {
  const RewardType type = treasureTypes[engine::Random::range(0, 3)];
  rewardItem = PackageItem(type, 0);
  amount = TreasureRewardCalculator::GetRewardAmount(type, BattleSession::stageId());
  // percent is a fraction added to 1: a drawn 200 with 0.25 becomes 250. Diamonds and hammers get
  // no such bonus.
  if (type == RewardType::Gold)
    if (const PlayerMain* main = PlayerMain::instance()) amount = amount * (1 + main->getCoinOpenChest().percent);
  // Gold is carried by amount alone and leaves this field at 0; the other kinds are rounded to the
  // nearest whole number.
  rewardItem.amount = type == RewardType::Gold ? 0 : static_cast<std::int32_t>(std::lround(amount.toValueFloat()));
  engine::Transform* parent = container.get();
  // The reward is already drawn at this point, so a claim still pays even if no tile can be shown.
  if (!parent) return;
  engine::Ref<ItemResource> item = engine::instantiate(ResourceLoader::getTemplateItemResource(type), parent);
  if (!item) return;  // the missing template is logged by the engine
  item->setData(rewardItem);
  // Must follow setData(): for gold the package just handed over holds 0, and this sets the real
  // amount.
  item->setAmount(amount);
}

void PopupTreasure::onClickClaim() {
  // claimTreasure() has no guard of its own, so whoever calls it must make sure it happens once.
  if (!beginAction()) return;
  claimTreasure(amount);
}

// The doubled value is worked out when the ad has paid, and amount itself stays unchanged: 12 pays
// 24.
void PopupTreasure::onClickDoubleReward() {
  PopupLayout::onceAfterRewardedAd<PopupTreasure>(*this, Texts::adTreasureDouble,
                                                         [](PopupTreasure& p) { p.claimTreasure(p.amount * 2.f); });
}

void PopupTreasure::claimTreasure(const BigNumber& claimed) {
  if (rewardItem.rewardType == RewardType::Gold) {
    if (PlayerMain* main = PlayerMain::instance()) main->updateGold(claimed, true);
  } else {
    // Rounding comes after the doubling, so a drawn 2.4 pays 2 when claimed plainly but 4.8, thus
    // 5, when doubled.
    RewardService::saveReward(PackageItem(rewardItem.rewardType, static_cast<std::int32_t>(std::lround(claimed.toValueFloat()))));
  }
  engine::trace::emit(Texts::traceTreasureClaim,
                      {{"type", engine::enumName(rewardItem.rewardType)}, {"amount", claimed.toString()}});
  QuestData::countStepForQuest(TimedRewardId::QdTreasure, 1);
  Close();
}

void PopupTreasure::buildTemplate(PopupTreasure& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::treasureTitle, {900, 700});
  // Left empty in the template; setData() puts the drawn tile in it.
  engine::RectTransform& reward = ui::fill(panel, "Container");
  popup.container = engine::Ref<engine::Transform>(reward);
  engine::Button& claim = Widgets::button(panel, Texts::treasureClaimName, Texts::treasureClaimLabel, {-210, -240}, {340, 130}, Palette::buttonGo);
  claim.onClick().add(engine::Ref<PopupTreasure>(popup), &PopupTreasure::onClickClaim);
  engine::Button& twice = Widgets::button(panel, Texts::treasureDoubleName, Texts::treasureDoubleLabel, {210, -240}, {340, 130}, Palette::buttonAd);
  twice.onClick().add(engine::Ref<PopupTreasure>(popup), &PopupTreasure::onClickDoubleReward);
}

}  // namespace game
