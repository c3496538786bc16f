/*
 * Builds the relic cells and runs a craft from payment to reward popup. init() makes the cells
 * once and afterwards only hands them their relics again, which relies on the registry keeping its
 * order. Both ways to pay end in performCraftRelic(), which grants the reward at once but holds
 * back the change event and the caller's callback until the popup closes.
 */
#include "lobby/UiLobbyListRelic.h"

#include <memory>
#include <string>
#include <utility>

#include "core/CommonUtils.h"
#include "core/LobbyEvents.h"
#include "data/Currencies.h"
#include "data/RelicProgressData.h"
#include "data/RewardService.h"
#include "data/config/PackageItem.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ILvLobbyRelic.h"
#include "lobby/RelicTexts.h"
#include "meta/SummonRelicMeta.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"
#include "ui/Popup.h"

namespace game {

// init() tests for the same four grades before it calls this, so a new group needs a change in
// both places; otherwise its relics are still left out.
engine::RectTransform* UiLobbyListRelic::groupOf(const RelicAsset& relic) const {
  switch (relic.grade) {
    case QualityGrade::Common: return layoutCommonRelic.get();
    case QualityGrade::Rare: return layoutRareRelic.get();
    case QualityGrade::Epic: return layoutEpicRelic.get();
    case QualityGrade::Legendary: return layoutLegendaryRelic.get();
    default: return nullptr;
  }
}

void UiLobbyListRelic::init() {
  PersistenceAsset* registry = PersistenceAsset::instance();
  if (!registry) return;
  // Counts grouped relics only, so that it matches the indexes of items. For the grades Common,
  // ungrouped, Rare, the two cells are 0 and 1.
  std::size_t cell = 0;
  for (const AssetRef<RelicAsset>& relic : registry->listRelic) {
    if (!relic) continue;
    const bool grouped = relic->grade == QualityGrade::Common || relic->grade == QualityGrade::Rare ||
                         relic->grade == QualityGrade::Epic || relic->grade == QualityGrade::Legendary;
    if (!grouped) {
      // Logged only until the list is built, so later calls do not repeat the warning.
      if (!isBuilt) engine::log::warning(CommonUtils::GetString(Texts::relicPageUngrouped, relic->grade, " (relic ", relic->id(), ")"));
      continue;
    }
    if (!isBuilt) {
      engine::RectTransform* group = groupOf(*relic);
      engine::Ref<ILvLobbyRelic> made = engine::instantiate(relicCellTemplate, group);
      if (!made) return;  // the failed copy is logged
      // Named after its relic, so a script clicks a relic's cell wherever the layout puts it.
      made->object().setName(std::string(Texts::relicCellPrefix) + std::to_string(relic->id()));
      items.push_back(made);
    }
    if (cell < items.size())
      if (ILvLobbyRelic* item = items[cell].get()) item->setData(relic.get());
    ++cell;
  }
  isBuilt = true;
  // An inactive page gets its relics and price line but no layout pass.
  if (object().activeInHierarchy())
    startRoutine(rebuildLayoutNextFrame());
  updatePriceLine();
}

engine::Routine UiLobbyListRelic::rebuildLayoutNextFrame() {
  co_await engine::nextFrame();
  // mainLayout comes last, so it is rebuilt when the four grade groups have already been laid out.
  for (const engine::Ref<engine::RectTransform>* group :
       {&layoutCommonRelic, &layoutRareRelic, &layoutEpicRelic, &layoutLegendaryRelic, &mainLayout})
    if (engine::RectTransform* rect = group->get()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

void UiLobbyListRelic::updatePriceLine() {
  engine::Text* line = textPriceDiamond.get();
  if (!line) return;
  const int diamonds = DiamondResource::value();
  // Exactly 100 diamonds counts as enough; 99 takes the other colour.
  line->setText(CommonUtils::FormatString(
      Texts::relicPriceLineFormat, diamonds >= craftPriceDiamond ? GameConstants::colorEnough : GameConstants::colorNotEnough,
      diamonds, craftPriceDiamond));
}

void UiLobbyListRelic::checkToPurchaseWithDiamond(std::function<void()> onComplete) {
  // The diamonds are taken before the draw, and the price line is rewritten at once to show what
  // is left.
  if (!DiamondResource::tryToConsume(craftPriceDiamond)) return;
  updatePriceLine();
  performCraftRelic(std::move(onComplete));
}

void UiLobbyListRelic::onClickAds() {
  // The ad may end after the page is gone, so the callback looks the list up again through the
  // reference before it crafts.
  engine::Ref<UiLobbyListRelic> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::relicCraftAdPlacement,
      [self] {
        if (UiLobbyListRelic* list = self.get()) list->performCraftRelic(nullptr, true);
      },
      nullptr);
}

void UiLobbyListRelic::onClickButtonAttributes() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupAttributes();
}

const RelicAsset* UiLobbyListRelic::performCraftRelic(std::function<void()> onComplete, bool paidWithAd) {
  const QualityGrade grade = RelicProgressData::relicCraftGradeWeights().getRandomObject();
  const RelicAsset* relic = RelicProgressData::getRandomRelicAssetFromGrade(grade);  // none: logged there
  // The test setting replaces the drawn relic, even when the draw found none. An id without a
  // relic leaves null, and the craft ends below with no reward.
  if (const SummonRelicMeta* test = SummonRelicMeta::existing(); test && test->testCraftRelic) {
    relic = RelicProgressData::getRelicAsset(test->id);
    if (!relic) engine::log::warning(CommonUtils::GetString(Texts::relicCraftTestMissing, test->id));
  }
  if (!relic) return nullptr;
  // Granted before the popup opens, so the reward does not depend on the popup being shown or
  // closed.
  RewardService::saveReward(PackageItem(RewardType::RelicFragment, 1, relic->id()));
  engine::trace::emit(Texts::traceRelicCraft, {{"paid", paidWithAd ? Texts::traceRelicPaidAd : Texts::traceRelicPaidDiamond},
                                               {"id", relic->id()},
                                               {"grade", engine::enumName(relic->grade)}});
  // The cells follow the grant only once the popup has closed.
  auto closed = [relic, onComplete = std::move(onComplete)] {
    OnRelicDataChanged::trigger(relic);
    if (onComplete) onComplete();
  };
  // The popup takes a shared reference while the draw gives a plain pointer, so the registry entry
  // with the same address is looked up. Without a registry the reference stays empty.
  AssetRef<RelicAsset> shared;
  if (PersistenceAsset* registry = PersistenceAsset::instance())
    shared = findFirst(registry->listRelic, [relic](const RelicAsset& r) { return &r == relic; });
  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Ref<Popup> popup = canvas ? canvas->showPopupCraftRelicReward(shared) : engine::Ref<Popup>();
  // With no popup there is no close to wait for, so the closing step runs right away; otherwise
  // the cells would keep their old state and onComplete would never run.
  if (Popup* shown = popup.get())
    shown->setClosedListener(std::move(closed));
  else
    closed();
  return relic;
}

}  // namespace game
