/*
 * Presents rewards after a battle: a panel that reveals its rows one by one, a tile that pops in,
 * a hero card and a victory popup. The panel keeps the rows it made in listItemReward, and the
 * double reward later walks that list, so showReward() has to come first. The victory popup works
 * its amounts out from the rounds played and, once closed, hands them to the reward effects, coins
 * before diamonds.
 */
#include "battle/hud/ResultWidgets.h"

#include <algorithm>
#include <utility>

#include "battle/BattleController.h"
#include "battle/hud/MetaShowVfxReward.h"
#include "ui/Widgets.h"
#include "battle/hud/Texts.h"
#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "data/config/HeroAsset.h"
#include "engine/tween/Tween.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Widgets.h"
#include "ui/CanvasLocal.h"
#include "meta/ILvPackageReward.h"
#include "ui/ItemResource.h"
#include "ui/Palette.h"

namespace game {

namespace {
// Two separate rewards with the same kind, amount and item id cannot be told apart here.
bool samePackage(const PackageItem& a, const PackageItem& b) {
  return a.rewardType == b.rewardType && a.amount == b.amount && a.itemId == b.itemId;
}
}  // namespace

// The list is moved into the coroutine's own by-value parameter. A reference would dangle, because
// this call returns while the routine is still waiting.
void PanelResultReward::showReward(std::vector<PackageItem> listReward) { startRoutine(showRewardRoutine(std::move(listReward))); }

engine::Routine PanelResultReward::showRewardRoutine(std::vector<PackageItem> listReward) {
  // One wait before the first row and one after each: three items take four intervals in all.
  co_await engine::seconds(ITEM_INTERVAL);
  for (const PackageItem& item : listReward) {
    // Without a template the row is an empty reference: nothing is added for the item, but its
    // interval still passes.
    engine::Ref<ILvPackageReward> row =
        itemRewardTemplate ? engine::instantiate(itemRewardTemplate, layoutItemReward.get()) : engine::Ref<ILvPackageReward>();
    if (ILvPackageReward* r = row.get()) {
      r->setData(item);
      listItemReward.push_back(row);
    }
    co_await engine::seconds(ITEM_INTERVAL);
  }
}

void PanelResultReward::showDoubleReward(std::vector<PackageItem> listAdditionalReward) {
  startRoutine(showDoubleRewardRoutine(std::move(listAdditionalReward)));
}

engine::Routine PanelResultReward::showDoubleRewardRoutine(std::vector<PackageItem> listAdditionalReward) {
  // A copy: the list may grow while this walks it.
  const std::vector<engine::Ref<ILvPackageReward>> rows = listItemReward;
  for (const engine::Ref<ILvPackageReward>& row : rows) {
    ILvPackageReward* r = row.get();
    // A row can be destroyed during one of the waits, so each is checked when its turn comes.
    if (!r) continue;
    const PackageItem& item = r->packageItem();
    // A match does not use the extra up: with rows A, A, B and a single extra A, both A rows are
    // claimed once more. Rows without a match are passed over without a wait.
    if (std::ranges::none_of(listAdditionalReward, [&](const PackageItem& extra) { return samePackage(extra, item); }))
      continue;
    r->onClaimOnceMore();
    co_await engine::seconds(DOUBLE_INTERVAL);
  }
}

void ItemResultReward::setData(const PackageItem& reward) {
  packageItem_ = reward;
  if (ItemResource* old = resourceItem_.get()) engine::destroy(old->object());
  // Cleared at once, so a kind without a template leaves no reference to the destroyed tile.
  resourceItem_ = {};
  if (engine::TemplateOf<ItemResource> tpl = ResourceLoader::getTemplateItemResource(reward.rewardType))
    resourceItem_ = engine::instantiate(tpl, iconHolder.get());
  if (ItemResource* tile = resourceItem_.get()) {
    tile->setData(reward);
    tile->alwaysAlignCenter = true;
  }
  // Each call sets the starting scale anew, then the tween brings it to 1.
  transform().setLocalScale({POP_SCALE, POP_SCALE, POP_SCALE});
  engine::tween::scale(transform(), 1.f, POP_DURATION).setLink(object());
}

void ILvResultHero::setData(const std::shared_ptr<const HeroAsset>& heroAsset) {
  if (engine::Image* card = imageCard.get(); card && heroAsset) card->setSprite(heroAsset->preview.load());
}

void PopupBattleVictory::setData(std::function<void()> callback) {
  callback_ = std::move(callback);
  const BattleController* battle = BattleController::instance();
  // The wave index counts from zero, so index 4 means 5 rounds and five times each per-round
  // amount. Without a controller one round is counted.
  const int rounds = (battle ? battle->comingWaveIndex : 0) + 1;
  coins_ = COINS_PER_ROUND * rounds;
  diamonds_ = DIAMONDS_PER_ROUND * rounds;
  if (engine::Text* t = textCoin.get()) t->setText(engine::format(Texts::victoryAmountFormat, coins_));
  if (engine::Text* t = textDiamond.get()) t->setText(engine::format(Texts::victoryAmountFormat, diamonds_));
}

void PopupBattleVictory::onClick() {
  if (!beginAction()) return;
  // Copied into locals because the lambda runs when the close has ended and the popup's members
  // may no longer exist.
  const int coins = coins_;
  const int diamonds = diamonds_;
  std::function<void()> callback = callback_;
  Close([coins, diamonds, callback] {
    MetaShowVfxReward* vfx = MetaShowVfxReward::existing();
    if (!vfx) {
      // With no effects to wait for, the callback runs straight away, so whoever waits on it is
      // not left hanging.
      if (callback) callback();
      return;
    }
    const engine::Transform* local = CanvasLocal::instanceTransform();
    const engine::Vector3 from = local ? local->position() : engine::Vector3{};
    // No callback goes with the coins; it travels with the diamonds, which come last, and so is
    // handed over once.
    vfx->showReward(RewardVfxType::Coin, coins, from, {}, nullptr);
    // The effects object is looked up again after the delay, as it may have gone in between; the
    // callback then runs directly.
    CommonUtils::scheduledCallback(DIAMOND_DELAY, [diamonds, from, callback] {
      if (MetaShowVfxReward* later = MetaShowVfxReward::existing())
        later->showReward(RewardVfxType::Diamond, diamonds, from, {}, callback);
      else if (callback)
        callback();
    });
  });
}

void PopupBattleVictory::buildTemplate(PopupBattleVictory& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::resultWinTitle, {900, 800});
  // Both amount labels start empty and are filled by setData().
  popup.textCoin = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "Coins", "", {0, 100}, 56));
  popup.textDiamond = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "Diamonds", "", {0, -20}, 56));
  Widgets::button(panel, Texts::victoryButton, Texts::victoryButtonLabel, {0, -280}, {340, 130}, Palette::buttonGo)
      .onClick()
      .add(engine::Ref<PopupBattleVictory>(popup), &PopupBattleVictory::onClick);
}

}  // namespace game
