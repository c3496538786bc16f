/*
 * Lets the player trade a chosen number of dungeon tickets for a reward without playing. setData
 * fixes the dungeon and its one-ticket range, the step buttons change the count, and the raid
 * scales the range, pays and grants. Each of these paths but the static helpers ends in
 * refreshTickets, which reads the holdings again and brings the count, its text and the raid
 * button into line.
 */
#include "meta/PopupRaidDungeon.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "data/DungeonProgressData.h"
#include "data/DungeonTickets.h"
#include "data/RewardService.h"
#include "data/config/PackagePricing.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/EconomyTexts.h"
#include "meta/MetaPopupLayout.h"
#include "meta/Texts.h"
#include "ui/ButtonText.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

// The product is formed in 64 bits, where two 32-bit factors cannot overflow, and then cut to the
// 32-bit limits. For example 2,000,000,000 * 2 gives 2,147,483,647 instead of wrapping to a
// negative amount.
std::int32_t saturatedProduct(std::int32_t a, int b) {
  const std::int64_t v = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void showAll(const std::vector<engine::Ref<engine::SceneObject>>& list, bool on) {
  for (const auto& item : list)
    if (engine::SceneObject* o = item.get()) o->setActive(on);
}

}  // namespace

MinMaxInt PopupRaidDungeon::rangeForTickets(const MinMaxInt& one, int tickets) {
  return {saturatedProduct(one.min, tickets), saturatedProduct(one.max, tickets)};
}

int PopupRaidDungeon::ticketsOf(DungeonType type) {
  switch (type) {
    case DungeonType::Gold: return GoldDungeonTicketResource::value();
    case DungeonType::Soul: return DiamondDungeonTicketResource::value();
    case DungeonType::Time: return TimeDungeonTicketResource::value();
  }
  // Reached only by a value outside the three listed types, which then counts as holding no
  // tickets.
  return 0;
}

// The type is stored first because refreshTickets looks up the holdings by it. The ticket count is
// not reset: one left from an earlier dungeon is kept as far as the new holdings allow.
void PopupRaidDungeon::setData(DungeonType type) {
  dungeonType_ = type;
  showAll(listUiGoldDungeon, type == DungeonType::Gold);
  showAll(listUiSoulDungeon, type == DungeonType::Soul);
  showAll(listUiTimeDungeon, type == DungeonType::Time);
  if (engine::Text* best = bestScore.get()) best->object().setActive(type == DungeonType::Time);
  rewardRange_ = DungeonProgressData::getRaidRewardRange(type);
  if (engine::Text* text = textRewardAmount.get())
    text->setText(engine::format(Texts::raidRangeFormat, rewardRange_.min, rewardRange_.max));
  refreshTickets();
}

void PopupRaidDungeon::refreshTickets() {
  // A negative holding is read as 0, which also keeps the upper bound of the clamp below from
  // falling under its lower bound.
  ticketOwned_ = std::max(0, ticketsOf(dungeonType_));
  if (dungeonType_ == DungeonType::Time)
    if (engine::Text* best = bestScore.get())
      best->setText(engine::format(Texts::raidBestScoreFormat, DungeonProgressData::getTimeDungeonBestScore()));
  // Tickets may have been spent since the last refresh: a count of 5 with 3 left becomes 3, and
  // with none left it becomes 0 and the raid button goes off.
  ticketCount_ = std::clamp(ticketCount_, 0, ticketOwned_);
  if (engine::Text* text = textTicketAmount.get()) text->setText(std::to_string(ticketCount_));
  if (ButtonText* raid = buttonRaid.get()) raid->setInteractable(ticketCount_ > 0);
}

// The sum is taken in 64 bits so that no step can overflow it. With 4 chosen of 7 owned, +10 gives
// 14 and is cut to 7, while -10 gives -6 and is cut to 0.
void PopupRaidDungeon::onClickButtonToUpdateTicket(int amount) {
  const std::int64_t next = static_cast<std::int64_t>(ticketCount_) + amount;
  ticketCount_ = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::max(0, ticketOwned_)));
  refreshTickets();
}

void PopupRaidDungeon::onClickButtonRaid() {
  const std::optional<CurrencyType> ticket = DungeonProgressData::dungeonTypeToCurrency(dungeonType_);
  const std::optional<RewardType> reward = DungeonProgressData::dungeonTypeToRewardType(dungeonType_);
  // A dungeon with no ticket currency or no reward type cannot be raided, and this test is what
  // makes the later dereferences valid.
  if (!ticket || !reward) return;
  const int tickets = ticketCount_;
  if (tickets <= 0) return;
  const DungeonType type = dungeonType_;
  // Fixed before paying, from the same count that is charged. A range of 100 to 150 with 3 tickets
  // becomes 300 to 450.
  const MinMaxInt range = rangeForTickets(rewardRange_, tickets);
  // The callback captures values and not the popup, so it does not depend on the popup still being
  // there, and a changed count cannot alter the reward.
  RewardService::checkToBuyWithPricingNonIap(PackagePricing(*ticket, tickets), [type, tickets, range, reward] {
    // One draw covers the whole scaled range; the tickets are not rolled one by one.
    const int amount = range.random();
    engine::trace::emit(Texts::traceRaid, {{"dungeon", engine::enumName(type)},
                                           {"tickets", std::int64_t{tickets}},
                                           {"amount", std::int64_t{amount}}});
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
      canvas->showPopupListPackageReward(*reward, amount, Texts::raidListDescription, true);
  });
  // Runs whether or not the price was paid.
  refreshTickets();
}

void PopupRaidDungeon::buildTemplate(PopupRaidDungeon& popup) {
  using engine::RectTransform;
  RectTransform& panel = MetaPopupLayout::framePanel(popup, Texts::raidTitle, {1000, 1100});
  // The three rows share one position, since setData shows only the row of the chosen dungeon.
  // Each comes back as a one-element list because the popup keeps a list of objects per dungeon.
  auto look = [&](std::string_view name, std::string_view title, Widgets::Icon icon) {
    RectTransform& row = Widgets::panel(panel, name, {900, 200}, {0, 300}, Palette::card);
    Widgets::currencyIcon(row, icon, 140, {-330, 0});
    Widgets::label(row, "Title", title, {80, 0}, Palette::titleSize, {600, 100});
    return std::vector<engine::Ref<engine::SceneObject>>{engine::Ref<engine::SceneObject>(row.object())};
  };
  popup.listUiGoldDungeon = look("UiGoldDungeon", Texts::raidGoldName, Widgets::Icon::Gold);
  popup.listUiSoulDungeon = look("UiSoulDungeon", Texts::raidSoulName, Widgets::Icon::Diamond);
  popup.listUiTimeDungeon = look("UiTimeDungeon", Texts::raidTimeName, Widgets::Icon::Hammer);
  popup.textRewardAmount = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextRewardAmount", "", {0, 130}));
  popup.bestScore = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "BestScore", "", {0, 40}));
  popup.textTicketAmount =
      engine::Ref<engine::Text>(Widgets::darkLabel(panel, "TextTicketAmount", "0", {0, -110}, Palette::titleSize, {200, 100}));
  const int steps[] = {-10, -1, 1, 10};
  const float xs[] = {-380, -200, 200, 380};
  for (int i = 0; i < 4; ++i) {
    // A copy for each turn of the loop, so every button keeps its own step. Positive steps get a
    // plus sign, which to_string does not add.
    const int amount = steps[i];
    const std::string text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
    Widgets::button(panel, "ButtonTicket" + text, text, {xs[i], -110}, {160, 130})
        .onClick()
        .add([self = engine::Ref<PopupRaidDungeon>(popup), amount] {
          if (self) self->onClickButtonToUpdateTicket(amount);
        });
  }
  RectTransform& raid = Widgets::panel(panel, "ButtonRaid", {420, 130}, {0, -330}, Palette::buttonGo);
  Widgets::darkLabel(raid, "Label", Texts::raidButton, {}, Palette::textSize, {400, 110});
  ButtonText& buttonRaid = raid.object().addComponent<ButtonText>();
  buttonRaid.wireDefaults();
  buttonRaid.setTargetGraphic(raid.object().getComponent<engine::Image>());
  buttonRaid.onClick().add(engine::Ref<PopupRaidDungeon>(popup), &PopupRaidDungeon::onClickButtonRaid);
  popup.buttonRaid = engine::Ref<ButtonText>(buttonRaid);
}

// When no popup could be shown, the empty reference is returned and setData is skipped.
engine::Ref<Popup> CanvasGlobal::showPopupRaidDungeon(DungeonType type) {
  engine::Ref<PopupRaidDungeon> popup = showPopup<PopupRaidDungeon>();
  if (popup) popup->setData(type);
  return popup;
}

}  // namespace game
